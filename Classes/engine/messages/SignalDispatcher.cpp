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
    for (Invocation* invocation = mInvocation; invocation; invocation = invocation->outer) {
        invocation->isSignalDestroyed = true;
    }
}

std::size_t BaseSignalDispatcher::getSize() const {
    const auto counts = [this](const auto& delegate) { return isConnected(*delegate); };
    return std::ranges::count_if(mDelegates, counts) + std::ranges::count_if(mPendingAdditions, counts);
}

void BaseSignalDispatcher::deleteAllDelegates() {
    mDelegates.clear();
    mPendingAdditions.clear();
    mPendingRemovals.clear();
}

void BaseSignalDispatcher::onConnect(std::unique_ptr<IDelegate> delegate) const {
    if (mInvokingCount > 0) {
        mPendingAdditions.push_back(std::move(delegate));
        return;
    }
    // Sweeping only before the array would grow keeps connecting cheap and a long-lived signal bounded.
    if (mDelegates.size() == mDelegates.capacity()) {
        std::erase_if(mDelegates, [](const auto& connected) { return !connected->isListenerAlive(); });
    }
    mDelegates.push_back(std::move(delegate));
}

void BaseSignalDispatcher::onDisconnect(IDelegate::Function function, const void* object) const {
    const auto matches = [&](const auto& delegate) {
        return compareDelegateToConnectParams(*delegate, function, object);
    };
    if (const auto pending = std::ranges::find_if(mPendingAdditions, matches); pending != mPendingAdditions.end()) {
        deleteDelegate(mDelegates, mPendingAdditions, pending->get());
        return;
    }

    const auto active = std::ranges::find_if(mDelegates, matches);
    if (active == mDelegates.end()) return;
    if (mInvokingCount > 0) {
        mPendingRemovals.push_back(active->get());
    } else {
        deleteDelegate(mDelegates, mPendingAdditions, active->get());
    }
}

bool BaseSignalDispatcher::hasConnection(IDelegate::Function function, const void* object) const {
    const auto matches = [&](const auto& delegate) {
        return compareDelegateToConnectParams(*delegate, function, object);
    };
    return std::ranges::any_of(mDelegates, matches) || std::ranges::any_of(mPendingAdditions, matches);
}

void BaseSignalDispatcher::invokeEnd() {
    --mInvokingCount;
    ENGINE_ASSERT(mInvokingCount >= 0,
                  "Something went wrong, invokeEnd was called more times than the signal was invoked");
    mInvocation = mInvocation->outer;
    if (mInvokingCount == 0 && !(mPendingRemovals.empty() && mPendingAdditions.empty())) applyPendingChanges();
}

bool BaseSignalDispatcher::compareDelegateToConnectParams(const IDelegate& delegate, IDelegate::Function function,
                                                          const void* object) const {
    return delegate.isBoundTo(function, object) && isConnected(delegate);
}

bool BaseSignalDispatcher::isConnected(const IDelegate& delegate) const {
    return delegate.isListenerAlive() && std::ranges::find(mPendingRemovals, &delegate) == mPendingRemovals.end();
}

void BaseSignalDispatcher::applyPendingChanges() {
    for (auto removal = mPendingRemovals.rbegin(); removal != mPendingRemovals.rend(); ++removal) {
        deleteDelegate(mDelegates, mPendingAdditions, *removal);
    }
    mPendingRemovals.clear();
    std::erase_if(mDelegates, [](const auto& delegate) { return !delegate->isListenerAlive(); });
    std::ranges::move(mPendingAdditions, std::back_inserter(mDelegates));
    mPendingAdditions.clear();
}

}  // namespace engine
