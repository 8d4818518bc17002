/*
 * Tracks pending calls by id and turns Java's answers into delegate calls. `start` records the
 * user data and the operation, then calls Java with a listener made for that id. Java's reply
 * enters at `callMethod`, a refused call stays in `start`, and both end in `finish`. That removes
 * the records before it runs the answer, so a second attempt to end the same call finds nothing
 * and does nothing.
 */
#include "qpx/social/ProxiedKinloopCallback.h"

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/NeverDestroyed.h"
#include "qpx/social/KinloopConverter.h"
#include "qpx/social/KinloopDelegate.h"

namespace QPX {
namespace {

using JavaListener = JavaClass<"com/mervo/core/util/SocialUtil$SocialResponseListener">;
using Operation = ProxiedKinloopCallback::Operation;
using Converter = KinloopConverter;

// The payload doesn't say what it is, so the operation picks both the reader and the delegate
// method. For `Disconnect` it is read as an int, for `Connect` as a string. There is no default
// case, which lets compilers warn when a new operation isn't handled.
void deliver(KinloopDelegate& delegate, Operation operation, JavaObject payload, void* userData) {
    switch (operation) {
        case Operation::Connect:
            return delegate.onConnectToSN(Converter::readStringFromPayload(payload), userData);
        case Operation::Disconnect:
            return delegate.onDisconnectFromSN(Converter::readIntFromPayload(payload), userData);
        case Operation::Friends:
            return delegate.onGetFriendsOnSN(Converter::readKinloopFriendVectorFromPayload(payload), userData);
        case Operation::AppUsingFriends:
            return delegate.onGetAppUsingFriendsOnSN(Converter::readKinloopFriendVectorFromPayload(payload), userData);
        case Operation::NonAppUsingFriends:
            return delegate.onGetNonAppUsingFriendsOnSN(Converter::readKinloopFriendVectorFromPayload(payload),
                                                        userData);
        case Operation::ReadPermissions:
            return delegate.onRequestNewReadPermissions(Converter::readKinloopPermissionVectorFromPayload(payload),
                                                        userData);
        case Operation::PublishPermissions:
            return delegate.onRequestNewPublishPermissions(Converter::readKinloopPermissionVectorFromPayload(payload),
                                                           userData);
        case Operation::Like:
            return delegate.onLikeOnSN(Converter::readBoolFromPayload(payload), userData);
        case Operation::SendRequest:
            return delegate.onSendRequestToFriendsWithSnuids(Converter::readKinloopFriendMapFromPayload(payload),
                                                             userData);
        case Operation::PublishFeed:
            return delegate.onPublishFeedOnSN(Converter::readStringFromPayload(payload), userData);
        case Operation::PublishFeedToUser:
            return delegate.onPublishFeedWithSnuidOnSN(Converter::readStringFromPayload(payload), userData);
    }
}

}  // namespace

ProxiedKinloopCallback& ProxiedKinloopCallback::sharedInstance() {
    static NeverDestroyed<ProxiedKinloopCallback> instance;
    return *instance;
}

void ProxiedKinloopCallback::setDelegate(KinloopDelegate* delegate) {
    const std::lock_guard lock(mDelegateMutex);
    // The pointer is only borrowed; the delegate's protected destructor rules out deleting it
    // here.
    mDelegate = delegate;
}

void ProxiedKinloopCallback::start(Operation operation, void* userData,
                                   const std::function<bool(JavaObject listener)>& callJava) {
    const CallId id = CXXContext::newCallId();
    // Both records must exist before Java sees the listener, since the answer may come during the
    // call or on another thread. `finish` would drop an answer whose operation it can't find.
    CXXContext::registerUserData(id, userData);
    CXXContext::registerCallbackData(id, static_cast<std::intptr_t>(operation));

    const LocalRef listener = CXXContext::findOrCreateProxy(id, *this, JavaListener::name());
    // After a successful call the answer is left to `callMethod`. If the listener was answered and
    // Java then threw, `finish` finds the call ended and reports no second result.
    if (listener && callJava(listener)) return;
    finish(id, [](KinloopDelegate& delegate, Operation, void* callerData) {
        delegate.onError(KinloopDelegate::kCallFailed, CXXContext::exceptionMessage(), callerData);
    });
}

jobject ProxiedKinloopCallback::callMethod(CallId id, const std::string& name, jobjectArray args) {
    finish(id, [&](KinloopDelegate& delegate, Operation operation, void* userData) {
        if (name == "onRequestComplete") {
            // The payload is converted inside the answer, so no work is spent on it when the call
            // has ended or there is no delegate.
            deliver(delegate, operation, JNIContext::readObjectObjectArrayElement(args, 0), userData);
        } else if (name == "onError") {
            delegate.onError(JNIContext::readIntObjectArrayElement(args, 0),
                             JNIContext::getUTFString(JNIContext::readStringObjectArrayElement(args, 1)), userData);
        }
    });
    return nullptr;
}

void ProxiedKinloopCallback::finish(CallId id, const Answer& answer) {
    // Taking the operation out is what marks the call as ended.
    const auto operation = CXXContext::deregisterCallbackData(id);
    if (!operation) return;
    void* userData = CXXContext::deregisterUserData(id).value_or(nullptr);
    // The cleanup comes before the delegate is checked, so calls answered without a delegate leave
    // no records behind.
    CXXContext::deregisterProxyComponent(id);

    const std::lock_guard lock(mDelegateMutex);
    if (mDelegate) answer(*mDelegate, static_cast<Operation>(*operation), userData);
}

}  // namespace QPX
