#include "engine/messages/SignalDispatcher.h"

#include <algorithm>

#include "engine/utilities/Logger.h"

namespace engine {

BaseSignalDispatcher::~BaseSignalDispatcher() {
    if (!mConnections) return;
    for (Invocation* invocation = mConnections->invocation; invocation; invocation = invocation->outer) {
        invocation->isSignalDestroyed = true;
    }
}

std::size_t BaseSignalDispatcher::getSize() const {
    if (!mConnections) return 0;
    const auto counts = [this](const auto& delegate) { return isConnected(*mConnections, *delegate); };
    return std::ranges::count_if(mConnections->delegates, counts) +
           std::ranges::count_if(mConnections->pendingAdditions, counts);
}

void BaseSignalDispatcher::deleteAllDelegates() {
    // The block stays, since an invocation in progress may still be looking at it.
    if (!mConnections) return;
    mConnections->delegates.clear();
    mConnections->pendingAdditions.clear();
    mConnections->pendingRemovals.clear();
}

void BaseSignalDispatcher::onConnect(std::unique_ptr<IDelegate> delegate) const {
    if (!mConnections) mConnections = std::make_unique<Connections>();
    Connections& connections = *mConnections;
    if (connections.invokingCount > 0) {
        connections.pendingAdditions.push_back(std::move(delegate));
        return;
    }
    // Sweeping only before the array would grow keeps connecting cheap and a long-lived signal bounded.
    if (connections.delegates.size() == connections.delegates.capacity()) {
        std::erase_if(connections.delegates, [](const auto& connected) { return !connected->isListenerAlive(); });
    }
    connections.delegates.push_back(std::move(delegate));
}

void BaseSignalDispatcher::onDisconnect(IDelegate::Function function, const void* object) const {
    if (!mConnections) return;
    Connections& connections = *mConnections;
    const auto matches = [&](const auto& delegate) {
        return compareDelegateToConnectParams(connections, *delegate, function, object);
    };
    if (const auto pending = std::ranges::find_if(connections.pendingAdditions, matches);
        pending != connections.pendingAdditions.end()) {
        connections.pendingAdditions.erase(pending);
        return;
    }

    const auto active = std::ranges::find_if(connections.delegates, matches);
    if (active == connections.delegates.end()) return;
    if (connections.invokingCount > 0) {
        connections.pendingRemovals.push_back(active->get());
    } else {
        connections.delegates.erase(active);
    }
}

bool BaseSignalDispatcher::hasConnection(IDelegate::Function function, const void* object) const {
    if (!mConnections) return false;
    const auto matches = [&](const auto& delegate) {
        return compareDelegateToConnectParams(*mConnections, *delegate, function, object);
    };
    return std::ranges::any_of(mConnections->delegates, matches) ||
           std::ranges::any_of(mConnections->pendingAdditions, matches);
}

void BaseSignalDispatcher::invokeEnd(Connections& connections) {
    --connections.invokingCount;
    ENGINE_ASSERT(connections.invokingCount >= 0,
                  "Something went wrong, invokeEnd was called more times than the signal was invoked");
    connections.invocation = connections.invocation->outer;
    if (connections.invokingCount == 0 &&
        !(connections.pendingRemovals.empty() && connections.pendingAdditions.empty())) {
        applyPendingChanges(connections);
    }
}

bool BaseSignalDispatcher::compareDelegateToConnectParams(const Connections& connections, const IDelegate& delegate,
                                                          IDelegate::Function function, const void* object) {
    return delegate.isBoundTo(function, object) && isConnected(connections, delegate);
}

bool BaseSignalDispatcher::isConnected(const Connections& connections, const IDelegate& delegate) {
    return delegate.isListenerAlive() &&
           std::ranges::find(connections.pendingRemovals, &delegate) == connections.pendingRemovals.end();
}

void BaseSignalDispatcher::applyPendingChanges(Connections& connections) {
    std::erase_if(connections.delegates,
                  [&connections](const auto& delegate) { return !isConnected(connections, *delegate); });
    connections.pendingRemovals.clear();
    std::ranges::move(connections.pendingAdditions, std::back_inserter(connections.delegates));
    connections.pendingAdditions.clear();
}

}  // namespace engine
