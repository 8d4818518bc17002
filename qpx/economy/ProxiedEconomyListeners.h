#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "qpx/economy/EconomyListeners.h"
#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/jni/JNIContext.h"
#include "qpx/jni/NeverDestroyed.h"
#include "qpx/jni/ProxiedCallback.h"

namespace QPX {

/// Turns the calls on a Java proxy into calls on a native listener of one kind. A proxy's id is its listener's address,
/// which is followed only while that listener is alive and still owed an answer.
class ProxiedEconomyCallback : public ProxiedCallback {
public:
    /// The listener's Java proxy, for one more request. A listener that has a proxy keeps it, and its first user data.
    LocalRef enroll(EconomyListener& listener);
    /// Drops every answer still owed to the listener.
    static void forget(const EconomyListener& listener);

protected:
    enum class Lifetime { OneShot, LongLived };

    ProxiedEconomyCallback(const char* javaInterface, Lifetime lifetime)
        : mJavaInterface(javaInterface), mLifetime(lifetime) {}
    ~ProxiedEconomyCallback() = default;

    /// The user data for an answer, or nothing if nobody waits for it. It uses up one request of a one-shot listener.
    std::optional<void*> claimAnswer(CallId id);

    static CallId idOf(const EconomyListener& listener) { return reinterpret_cast<CallId>(&listener); }

    template <class Listener>
    static Listener& listenerAt(CallId id) {
        return static_cast<Listener&>(*reinterpret_cast<EconomyListener*>(id));
    }

    /// A missing argument reads as empty.
    template <class Native>
    static Native argument(jobjectArray args, int index) {
        if (index >= JNIContext::getArrayLength(args)) return Native{};
        return fromJava<Native>(JNIContext::readObjectObjectArrayElement(args, index));
    }

private:
    const char* mJavaInterface;
    Lifetime mLifetime;
};

class ProxiedEconomyDelegate final : public ProxiedEconomyCallback {
public:
    ProxiedEconomyDelegate() : ProxiedEconomyCallback(EconomyDelegate::kJavaClass, Lifetime::LongLived) {}

    jobject callMethod(CallId id, const std::string& name, jobjectArray args) override;
};

/// The dispatcher of a listener whose `onSuccess` takes `Result`, or nothing.
template <class Listener, class... Result>
class ProxiedEconomyResultListener final : public ProxiedEconomyCallback {
public:
    ProxiedEconomyResultListener()
        : ProxiedEconomyCallback(Listener::kJavaClass, std::is_same_v<Listener, EconomyStartupListener>
                                                           ? Lifetime::LongLived
                                                           : Lifetime::OneShot) {}

    jobject callMethod(CallId id, const std::string& name, jobjectArray args) override {
        if (name == "onError") {
            fail(id, argument<EconomyErrorCode>(args, 0), argument<std::string>(args, 1));
        } else if (name == "onSuccess") {
            if (const auto userData = claimAnswer(id))
                listenerAt<Listener>(id).onSuccess(argument<Result>(args, 0)..., *userData);
        }
        return nullptr;
    }

    /// Answers in Java's place for a request that never got there, so that its caller does not wait for ever.
    void failUnsent(Listener& listener, const std::string& message) {
        fail(idOf(listener), EconomyErrorCode::UnknownError, message);
    }

private:
    void fail(CallId id, EconomyErrorCode code, const std::string& message) {
        if (const auto userData = claimAnswer(id)) listenerAt<Listener>(id).onError(code, message, *userData);
    }
};

using ProxiedEconomyRequestListener = ProxiedEconomyResultListener<EconomyRequestListener>;
using ProxiedEconomyStartupListener = ProxiedEconomyResultListener<EconomyStartupListener>;
using ProxiedEconomyTransactionHistoryListener =
    ProxiedEconomyResultListener<EconomyTransactionHistoryListener, EconomyRecords<EconomyTransactionRecord>>;
using ProxiedEconomyRealMoneyPurchaseHistoryListener =
    ProxiedEconomyResultListener<EconomyRealMoneyPurchaseHistoryListener, EconomyRecords<EconomyRealMoneyPurchase>>;
using ProxiedEconomyApplyCouponListener =
    ProxiedEconomyResultListener<EconomyApplyCouponListener, std::unique_ptr<EconomyTransactionRecord>>;
using ProxiedEconomyCustomAttributesListener =
    ProxiedEconomyResultListener<EconomyCustomAttributesListener, EconomyCustomAttributes>;

/// The one dispatcher of a kind.
template <class Dispatcher>
Dispatcher& economyDispatcher() {
    static const NeverDestroyed<Dispatcher> dispatcher;
    return *dispatcher;
}

}  // namespace QPX
