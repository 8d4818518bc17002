#pragma once

#include <atomic>
#include <map>
#include <string>

#include "qpx/jni/ProxiedCallback.h"
#include "qpx/jni/References.h"

namespace QPX {

class PushNotificationDelegate;

/// Receives every answer of the Java push manager, carries the set-up forward and tells the delegate, if there is one.
class ProxiedPushNotificationDelegate final : public ProxiedCallback {
public:
    /// Each kind of answer has a proxy of its own. Only that tells them apart: the method names of successes are
    /// ignored.
    enum class Answer { Subscription, Sending, Registration, TokenRegistration, Received, Selected };

    ProxiedPushNotificationDelegate();

    static ProxiedPushNotificationDelegate& sharedInstance();

    void setDelegate(PushNotificationDelegate* delegate) { mDelegate = delegate; }
    /// Clears the delegate unless another one has taken its place.
    void forget(PushNotificationDelegate* delegate) { mDelegate.compare_exchange_strong(delegate, nullptr); }
    void setClassUserData(void* data) { mClassUserData = data; }

    /// The kind's proxy. From now on its answers carry `userData`, even those to earlier calls.
    LocalRef proxyFor(Answer answer, void* userData);

    jobject callMethod(CallId id, const std::string& name, jobjectArray args) override;

private:
    void onSuccess(Answer answer, JavaObject result, PushNotificationDelegate& delegate, void* userData) const;

    const std::map<Answer, CallId> mTokens;
    std::atomic<PushNotificationDelegate*> mDelegate = nullptr;
    std::atomic<void*> mClassUserData = nullptr;
};

}  // namespace QPX
