#pragma once

#include <memory>
#include <string>

#include "engine/utilities/Liveness.h"
#include "engine/utilities/MemberTraits.h"

namespace engine {

/// One member function of one object, whatever its arguments. The pair is the identity of a connection.
class IDelegate {
public:
    using Function = void (*)();

    virtual ~IDelegate() = default;

    bool isListenerAlive() const { return mListener.isAlive(); }
    bool isBoundTo(Function function, const void* object) const { return mFunction == function && mObject == object; }

protected:
    IDelegate(void* object, Function function, const Liveness& listener)
        : mObject(object), mFunction(function), mListener(listener.getLivenessToken()) {}

    void* mObject;
    Function mFunction;

private:
    Liveness::Token mListener;
};

/// Calls one member function of one object, and does nothing once that object has gone.
///
/// The function takes all of `Args`, by value or by constant reference, or none of them.
template <typename... Args>
class Delegate : public IDelegate {
public:
    template <auto Method, typename Listener>
    static std::unique_ptr<Delegate> create(Listener* listener) {
        // A virtual base is the one that a derived class cannot be cast down from statically.
        static_assert(
            std::is_base_of_v<Liveness, Listener> && !requires(Liveness * base) { static_cast<Listener*>(base); },
            "Derive the listener from `public virtual Liveness`");
        return std::unique_ptr<Delegate>(
            new Delegate(static_cast<ClassOf<Method>*>(listener), functionOf<Method>(), *listener));
    }

    void operator()(const Args&... args) const {
        if (isListenerAlive()) reinterpret_cast<void (*)(void*, const Args&...)>(mFunction)(mObject, args...);
    }

    template <auto Method>
    static Function functionOf() {
        return reinterpret_cast<Function>(&functionWrapper<Method>);
    }

private:
    using IDelegate::IDelegate;

    template <auto Method>
    static void functionWrapper(void* object, [[maybe_unused]] const Args&... args) {
        auto* const listener = static_cast<ClassOf<Method>*>(object);
        if constexpr (std::is_invocable_v<decltype(Method), ClassOf<Method>*>) {
            (listener->*Method)();
        } else {
            (listener->*Method)(args...);
        }
    }
};

/// The usual answer of something asynchronous: a result code and a text.
using ResultDelegate = Delegate<int, std::string>;

inline constexpr int RESULT_SUCCESS = 0;
inline constexpr int RESULT_FAILURE = 1;

/// Answers a caller that handed over a weak reference, unless it has stopped waiting.
template <typename... Args>
void invokeIfWanted(const std::weak_ptr<Delegate<Args...>>& delegate, const std::type_identity_t<Args>&... args) {
    if (const auto wanted = delegate.lock()) (*wanted)(args...);
}

}  // namespace engine
