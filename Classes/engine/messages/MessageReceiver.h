#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/messages/Delegate.h"
#include "engine/utilities/WeakPtr.h"

namespace engine {

/// A borrowed value with its exact type: one argument of a message on its way.
class MessageArgument {
public:
    MessageArgument() = default;

    template <typename T>
    explicit MessageArgument(const T& value) : mType(&TYPE_TAG<T>), mValue(&value) {}

    template <typename T>
    bool holds() const {
        return mType == &TYPE_TAG<T>;
    }

    template <typename T>
    const T& get() const {
        return *static_cast<const T*>(mValue);
    }

private:
    /// Only its address matters: one for each type.
    template <typename T>
    static constexpr char TYPE_TAG = 0;

    const char* mType = nullptr;
    const void* mValue = nullptr;
};

/// Can be told to do something by name. It runs its own handlers, then passes the message on to those it forwards to.
///
/// A handler runs only for exactly its parameter types: an int does not reach a float, nor a derived pointer a base.
class MessageReceiver : public virtual Liveness {
public:
    using Arguments = std::span<const MessageArgument>;

    MessageReceiver() = default;
    MessageReceiver(const MessageReceiver&) = delete;
    MessageReceiver& operator=(const MessageReceiver&) = delete;
    virtual ~MessageReceiver();

    /// Answers `name` with a member function of this very object.
    template <auto Method>
    void registerMessage(std::string_view name) {
        registerMessage<Method>(name, static_cast<ClassOf<Method>*>(this));
    }

    /// Answers `name` with a member function of another object, for as long as that lives.
    template <auto Method, typename Listener>
    void registerMessage(std::string_view name, Listener* listener) {
        using Handler = typename MemberTraits<decltype(Method)>::template WithParameters<Delegate>;
        registerMessage(name, Handler::template create<Method>(listener));
    }

    template <typename... Args>
    void registerMessage(std::string_view name, std::unique_ptr<Delegate<Args...>> delegate) {
        addHandler({std::string(name), std::move(delegate), &invokeIfTypesMatch<Args...>});
    }

    /// Texts of any kind are sent as `std::string`.
    template <typename... Args>
    void sendMessage(std::string_view name, Args... args) {
        const std::string ownName(name);  // A handler may free the text that the caller passed.
        const auto send = [&](const auto&... values) {
            dispatchMessage(ownName, std::array<MessageArgument, sizeof...(Args)>{MessageArgument(values)...});
        };
        send(Sent<Args>(std::move(args))...);
    }

    /// Sends arguments whose types are known only at run time. Name and values must outlive the call.
    void dispatchMessage(std::string_view name, Arguments arguments);

    /// Changes made during a send take effect when the outermost send ends. A link goes with either of its ends.
    void startForwardingMessagesTo(MessageReceiver* receiver);
    void stopForwardingMessagesTo(MessageReceiver* receiver);

    /// With any filter added, every other name is dropped, whether it is forwarded or sent directly.
    void addForwardingFilter(const std::string& name);
    void clearForwardingFilters();
    bool isMessageAllowedThroughForwardingFilter(std::string_view name) const;

private:
    struct Handler {
        std::string name;
        std::unique_ptr<IDelegate> delegate;
        void (*invoke)(const IDelegate& delegate, Arguments arguments);
    };
    using Links = std::vector<WeakPtr<MessageReceiver>>;

    template <typename T>
    using Sent = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

    template <typename... Args>
    static void invokeIfTypesMatch(const IDelegate& delegate, Arguments arguments) {
        if (arguments.size() != sizeof...(Args)) return;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            if ((arguments[I].template holds<Args>() && ...)) {
                static_cast<const Delegate<Args...>&>(delegate)(arguments[I].template get<Args>()...);
            }
        }
        (std::index_sequence_for<Args...>());
    }

    void addHandler(Handler handler);
    bool sendMessageInternalBegin(std::string_view name);
    void sendMessageInternalEnd();

    std::vector<Handler> mHandlers;  ///< Few enough that scanning beats hashing.
    Links mForwardingList;
    Links mPendingForwardingAdditions;
    Links mPendingForwardingRemovals;
    std::vector<std::string> mForwardingFilters;
    int mNumberOfMessagesBeingSent = 0;
};

}  // namespace engine
