#pragma once

#include <memory>
#include <vector>

#include "engine/messages/Delegate.h"

namespace engine {

/// What all signals share: the connections, and the rule that changes made during an invocation wait for its end.
class BaseSignalDispatcher {
public:
    BaseSignalDispatcher(const BaseSignalDispatcher&) = delete;
    BaseSignalDispatcher& operator=(const BaseSignalDispatcher&) = delete;

    /// The connections as they will stand once pending changes are applied.
    std::size_t getSize() const;

    void deleteAllDelegates();

protected:
    /// One invocation in progress. It lives on the stack, so that it can learn that a listener destroyed the signal.
    struct Invocation {
        Invocation* outer = nullptr;
        bool isSignalDestroyed = false;
    };

    BaseSignalDispatcher() = default;
    ~BaseSignalDispatcher();

    void onConnect(std::unique_ptr<IDelegate> delegate) const;
    void onDisconnect(IDelegate::Function function, const void* object) const;
    bool hasConnection(IDelegate::Function function, const void* object) const;

    void invokeBegin(Invocation& invocation) {
        invocation.outer = std::exchange(mInvocation, &invocation);
        ++mInvokingCount;
    }
    void invokeEnd();

    // Owners hand signals out as const, which allows listening but not firing.
    mutable std::vector<std::unique_ptr<IDelegate>> mDelegates;

private:
    bool compareDelegateToConnectParams(const IDelegate& delegate, IDelegate::Function function,
                                        const void* object) const;
    bool isConnected(const IDelegate& delegate) const;
    void applyPendingChanges();

    mutable std::vector<std::unique_ptr<IDelegate>> mPendingAdditions;
    mutable std::vector<const IDelegate*> mPendingRemovals;
    Invocation* mInvocation = nullptr;
    int mInvokingCount = 0;
};

/// A typed event. Listeners are called in order of connection; one that has gone is skipped and forgotten.
template <typename... Args>
class SignalDispatcher : public BaseSignalDispatcher {
public:
    /// Connecting twice makes two connections.
    template <auto Method, typename Listener>
    void connect(Listener* listener) const {
        onConnect(Delegate<Args...>::template create<Method>(listener));
    }

    template <auto Method, typename Listener>
    void connectOnce(Listener* listener) const {
        if (!hasConnection(Delegate<Args...>::template functionOf<Method>(), static_cast<ClassOf<Method>*>(listener))) {
            connect<Method>(listener);
        }
    }

    /// Removes one connection, if there is one. An invocation in progress still calls it.
    template <auto Method>
    void disconnect(const ClassOf<Method>* listener) const {
        onDisconnect(Delegate<Args...>::template functionOf<Method>(), listener);
    }

    void operator()(Args... args) {
        if (mDelegates.empty()) return;

        Invocation invocation;
        invokeBegin(invocation);
        for (std::size_t i = 0; i < mDelegates.size(); ++i) {
            static_cast<const Delegate<Args...>&> (*mDelegates[i])(args...);
            if (invocation.isSignalDestroyed) return;
        }
        invokeEnd();
    }
};

}  // namespace engine
