#include "qpx/push/PushNotification.h"

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaEnum.h"
#include "qpx/jni/Log.h"
#include "qpx/push/ProxiedPushNotificationDelegate.h"
#include "qpx/push/PushNotificationConverter.h"
#include "qpx/push/PushNotificationInternal.h"

namespace QPX {
namespace {

using Answer = ProxiedPushNotificationDelegate::Answer;

const JavaEnum<SNIDType> kJavaSnid{
    "com/mervo/core/util/SocialUtil$SNID",
    {{SNIDType::Facebook, "Facebook"}, {SNIDType::Mervo, "Mervo"}, {SNIDType::Anonymous, "Anonymous"}},
};

ProxiedPushNotificationDelegate& dispatcher() { return ProxiedPushNotificationDelegate::sharedInstance(); }

}  // namespace

PushNotification* PushNotification::sharedInstance() {
    static PushNotification shared;  // It has no state, so it stays usable while the process exits.
    return &shared;
}

void PushNotification::setDelegate(PushNotificationDelegate* delegate) { dispatcher().setDelegate(delegate); }

void PushNotification::setClassUserData(void* data) { dispatcher().setClassUserData(data); }

void PushNotification::initialize(const std::string& /*appId*/, SNIDType snid, const std::string& deviceId,
                                  const std::string& senderId, void* userData) {
    const jobject context = CXXContext::getAndroidContext();
    const LocalRef network = kJavaSnid.toJava(snid);
    if (deviceId.empty()) {
        PushNotificationInternal::call<"init", "(Landroid/content/Context;Lcom/mervo/core/util/SocialUtil$SNID;)V">(
            context, network);
    } else {
        PushNotificationInternal::call<
            "init", "(Landroid/content/Context;Lcom/mervo/core/util/SocialUtil$SNID;Ljava/lang/String;)V">(
            context, network, deviceId);
    }
    PushNotificationInternal::registerForPushNotifications(senderId, userData);
}

void PushNotification::subscribeToPushNotification(bool subscribe, int eventId, void* userData) {
    PushNotificationInternal::call<"setEventSubscription", "(IZLcom/mervo/sdk/push/PushResponseListener;)V">(
        eventId, subscribe, dispatcher().proxyFor(Answer::Subscription, userData));
}

void PushNotification::sendPushNotification(SNIDType snid, const std::string& recipients, const PushMessage& message,
                                            void* userData) {
    const LocalRef javaMessage = JavaClass<"com/mervo/sdk/push/PushNotificationMessage">::create();
    PushNotificationConverter::sharedInstance()->from_cxx(message, javaMessage);
    PushNotificationInternal::call<"sendNotification",
                                   "(Ljava/lang/String;Lcom/mervo/core/util/SocialUtil$SNID;Lcom/mervo/sdk/push/"
                                   "PushNotificationMessage;Lcom/mervo/sdk/push/PushResponseListener;)V">(
        recipients, kJavaSnid.toJava(snid), javaMessage, dispatcher().proxyFor(Answer::Sending, userData));
}

void PushNotification::handlePushNotificationWithEventId(int /*eventId*/, void* /*userData*/) {
    logWarning("PushNotification", "PushNotification::handlePushNotificationWithEventId is not supported on Android");
}

}  // namespace QPX
