/*
 * Keeps the connections of a signal consistent while its listeners connect, disconnect, fire it
 * again or destroy it. Outside an invocation, changes apply at once. During one, additions and
 * removals wait in pending lists until invokeEnd() closes the outermost invocation, because the
 * calling loop walks the active list by index. Queries look through the pending lists too, so they
 * answer as if the changes had already been made.
 */
#include "engine/messages/SignalDispatcher.h"

#include <algorithm>

#include "engine/utilities/Logger.h"

namespace engine {
namespace {

using Delegates = std::vector<std::unique_ptr<IDelegate>>;

/// Whether the two are one connection.
bool compareDelegates(const IDelegate* first, const IDelegate* second) { return first == second; }

/// Destroys a connection that the signal holds, active or pending; one that it does not hold is ignored.
void deleteDelegate(Delegates& active, Delegates& pending, const IDelegate* delegate) {
    const auto same = [delegate](const auto& held) { return compareDelegates(held.get(), delegate); };
    if (const auto found = std::ranges::find_if(active, same); found != active.end()) {
        active.erase(found);
    } else if (const auto waiting = std::ranges::find_if(pending, same); waiting != pending.end()) {
        pending.erase(waiting);
    }
}

}  // namespace

BaseSignalDispatcher::~BaseSignalDispatcher() {
    if (!mConnections) return;
    // Nested invocations form a chain through the stack, and each one must be told: every level
    // returns at once on this flag, without touching the freed connections.
    for (Invocation* invocation = mConnections->invocation; invocation; invocation = invocation->outer) {
        invocation->isSignalDestroyed = true;
    }
}

std::size_t BaseSignalDispatcher::getSize() const {
    if (!mConnections) return 0;
    // With three live active connections, one of them awaiting removal, and one live addition
    // pending, the result is 2 + 1 = 3.
    const auto counts = [this](const auto& delegate) { return isConnected(*mConnections, *delegate); };
    return std::ranges::count_if(mConnections->delegates, counts) +
           std::ranges::count_if(mConnections->pendingAdditions, counts);
}

void BaseSignalDispatcher::deleteAllDelegates() {
    // The block stays, since an invocation in progress may still be looking at it.
    if (!mConnections) return;
    // A loop in progress rereads the size and so stops after the current listener. The removals
    // hold raw pointers into the other two lists, so all three are emptied together.
    mConnections->delegates.clear();
    mConnections->pendingAdditions.clear();
    mConnections->pendingRemovals.clear();
}

void BaseSignalDispatcher::onConnect(std::unique_ptr<IDelegate> delegate) const {
    if (!mConnections) mConnections = std::make_unique<Connections>();
    Connections& connections = *mConnections;
    if (connections.invokingCount > 0) {
        // The calling loop rereads the size, so appending to the active list now would make the
        // new listener part of the current invocation.
        connections.pendingAdditions.push_back(std::move(delegate));
        return;
    }
    // Sweeping only before the array would grow keeps connecting cheap and a long-lived signal bounded.
    if (connections.delegates.size() == connections.delegates.capacity()) {
        // If 2 of 4 entries in a full array of 4 are dead, the new one becomes the third and
        // nothing is reallocated.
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
    // A pending addition is not being walked by any loop, so it can be destroyed at once;
    // connecting and disconnecting within one invocation cancel out.
    if (const auto pending = std::ranges::find_if(connections.pendingAdditions, matches);
        pending != connections.pendingAdditions.end()) {
        deleteDelegate(connections.delegates, connections.pendingAdditions, pending->get());
        return;
    }

    const auto active = std::ranges::find_if(connections.delegates, matches);
    if (active == connections.delegates.end()) return;
    if (connections.invokingCount > 0) {
        // Only marked, since erasing would shift the entries under the running loop. A marked
        // connection no longer matches, so after a double connect a second disconnect finds the
        // other one.
        connections.pendingRemovals.push_back(active->get());
    } else {
        deleteDelegate(connections.delegates, connections.pendingAdditions, active->get());
    }
}

// Counts pending additions and ignores pending removals, so connectOnce() neither doubles a
// connection made during an invocation nor refuses one that was just disconnected.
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
    // When a nested invocation ends, the count drops from 2 to 1 and the changes keep waiting, as
    // the outer loop is still using its index.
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
    for (auto removal = connections.pendingRemovals.rbegin(); removal != connections.pendingRemovals.rend();
         ++removal) {
        deleteDelegate(connections.delegates, connections.pendingAdditions, *removal);
    }
    connections.pendingRemovals.clear();
    std::erase_if(connections.delegates, [](const auto& delegate) { return !delegate->isListenerAlive(); });
    // Appending keeps the order of connection. The moved entries are left null, and getSize()
    // dereferences whatever the list holds, so it has to be cleared next.
    std::ranges::move(connections.pendingAdditions, std::back_inserter(connections.delegates));
    connections.pendingAdditions.clear();
}

}  // namespace engine
