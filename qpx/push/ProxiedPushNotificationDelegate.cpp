#include "qpx/push/ProxiedPushNotificationDelegate.h"

#include <cstdlib>

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaValues.h"
#include "qpx/jni/NeverDestroyed.h"
#include "qpx/push/PushNotification.h"
#include "qpx/push/PushNotificationConverter.h"
#include "qpx/push/PushNotificationInternal.h"

namespace QPX {
namespace {

using Answer = ProxiedPushNotificationDelegate::Answer;

/// Java reports failures by their message alone.
constexpr int kJavaErrorCode = -1;

std::map<Answer, CallId> makeTokens() {
    std::map<Answer, CallId> tokens;
    for (const Answer answer : {Answer::Subscription, Answer::Sending, Answer::Registration, Answer::TokenRegistration,
                                Answer::Received, Answer::Selected}) {
        tokens[answer] = CXXContext::newCallId();
    }
    return tokens;
}

const char* javaInterfaceOf(Answer answer) {
    if (answer == Answer::Received) return JavaClass<"com/mervo/sdk/push/PushNotificationListener">::name();
    if (answer == Answer::Selected) return JavaClass<"com/mervo/sdk/push/PushSelectedListener">::name();
    return JavaClass<"com/mervo/sdk/push/PushResponseListener">::name();
}

}  // namespace

ProxiedPushNotificationDelegate::ProxiedPushNotificationDelegate() : mTokens(makeTokens()) {}

ProxiedPushNotificationDelegate& ProxiedPushNotificationDelegate::sharedInstance() {
    static const NeverDestroyed<ProxiedPushNotificationDelegate> shared;
    return *shared;
}

LocalRef ProxiedPushNotificationDelegate::proxyFor(Answer answer, void* userData) {
    const CallId token = mTokens.at(answer);
    CXXContext::registerUserData(token, userData);
    return CXXContext::findOrCreateProxy(token, *this, javaInterfaceOf(answer));
}

jobject ProxiedPushNotificationDelegate::callMethod(CallId id, const std::string& name, jobjectArray args) {
    PushNotificationDelegate* const delegate = mDelegate;
    if (!delegate) return nullptr;

    void* const userData = CXXContext::findUserData(id);
    const LocalRef result(JNIContext::readObjectObjectArrayElement(args, 0));
    if (name == "onError") {
        delegate->onError(kJavaErrorCode, toText(result), userData);
        return nullptr;
    }
    for (const auto& [answer, token] : mTokens) {
        if (token == id) onSuccess(answer, result, *delegate, userData);
    }
    return nullptr;
}

void ProxiedPushNotificationDelegate::onSuccess(Answer answer, JavaObject result, PushNotificationDelegate& delegate,
                                                void* userData) const {
    switch (answer) {
        case Answer::Registration:
            PushNotificationInternal::registerToken(toText(result), userData);
            break;
        case Answer::TokenRegistration:
            PushNotificationInternal::registerNotificationListener(userData);
            PushNotificationInternal::registerSelectedListener(userData);
            delegate.onInitialize(userData);
            break;
        case Answer::Received: {
            PushMessage message;
            PushNotificationConverter::sharedInstance()->to_cxx(result, message);
            const int eventId = std::atoi(message[PushNotification::kKeyEventType].c_str());
            delegate.onHandlePushNotificationWithEventId(eventId, message, userData, mClassUserData);
            break;
        }
        case Answer::Selected:  // The game hears of clicks through an export of its own.
            break;
        case Answer::Sending:
            delegate.onSendPushNotification(userData);
            break;
        case Answer::Subscription:
            delegate.onSubscribeToPushNotification(userData);
            break;
    }
}

}  // namespace QPX
