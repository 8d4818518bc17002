#include "qpx/push/PushNotificationInternal.h"

#include "qpx/push/ProxiedPushNotificationDelegate.h"

namespace QPX {
namespace {

using Answer = ProxiedPushNotificationDelegate::Answer;

constexpr bool kEnabled = true;

LocalRef proxyFor(Answer answer, void* userData) {
    return ProxiedPushNotificationDelegate::sharedInstance().proxyFor(answer, userData);
}

}  // namespace

void PushNotificationInternal::registerForPushNotifications(const std::string& senderId, void* userData) {
    call<"registerForPushNotifications", "(Ljava/lang/String;ZLcom/mervo/sdk/push/PushResponseListener;)V">(
        senderId, kEnabled, proxyFor(Answer::Registration, userData));
}

void PushNotificationInternal::registerToken(const std::string& token, void* userData) {
    call<"registerToken", "(Ljava/lang/String;ZLcom/mervo/sdk/push/PushResponseListener;)V">(
        token, kEnabled, proxyFor(Answer::TokenRegistration, userData));
}

void PushNotificationInternal::registerNotificationListener(void* userData) {
    call<"registerNotificationListener", "(Lcom/mervo/sdk/push/PushNotificationListener;)V">(
        proxyFor(Answer::Received, userData));
}

void PushNotificationInternal::registerSelectedListener(void* userData) {
    call<"registerSelectedListener", "(Lcom/mervo/sdk/push/PushSelectedListener;)V">(
        proxyFor(Answer::Selected, userData));
}

LocalRef PushNotificationInternal::javaManager() {
    return JavaManager::staticObject<"INSTANCE", "Lcom/mervo/sdk/push/PushNotificationManager;">();
}

}  // namespace QPX
