#pragma once

#include <memory>
#include <utility>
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

    /// Everything but the pointer to it waits for the first connection: most signals never get one, and objects that
    /// carry a dozen of them are built by the thousand.
    struct Connections {
        std::vector<std::unique_ptr<IDelegate>> delegates;
        std::vector<std::unique_ptr<IDelegate>> pendingAdditions;
        std::vector<const IDelegate*> pendingRemovals;
        Invocation* invocation = nullptr;
        int invokingCount = 0;
    };

    BaseSignalDispatcher() = default;
    ~BaseSignalDispatcher();

    void onConnect(std::unique_ptr<IDelegate> delegate) const;
    void onDisconnect(IDelegate::Function function, const void* object) const;
    bool hasConnection(IDelegate::Function function, const void* object) const;

    static void invokeBegin(Connections& connections, Invocation& invocation) {
        invocation.outer = std::exchange(connections.invocation, &invocation);
        ++connections.invokingCount;
    }
    static void invokeEnd(Connections& connections);

    // Owners hand signals out as const, which allows listening but not firing. Made once, kept to the end.
    mutable std::unique_ptr<Connections> mConnections;

private:
    static bool compareDelegateToConnectParams(const Connections& connections, const IDelegate& delegate,
                                               IDelegate::Function function, const void* object);
    static bool isConnected(const Connections& connections, const IDelegate& delegate);
    static void applyPendingChanges(Connections& connections);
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
        Connections* const connections = mConnections.get();
        if (!connections || connections->delegates.empty()) return;

        Invocation invocation;
        invokeBegin(*connections, invocation);
        for (std::size_t i = 0; i < connections->delegates.size(); ++i) {
            static_cast<const Delegate<Args...>&> (*connections->delegates[i])(args...);
            if (invocation.isSignalDestroyed) return;
        }
        invokeEnd(*connections);
    }
};

}  // namespace engine
