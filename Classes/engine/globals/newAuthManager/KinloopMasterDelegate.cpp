/*
 * Relays the social SDK's callbacks to typed signals on the UI thread. The constructor installs
 * the object as the SDK's delegate and the destructor takes it out again. Between the two, each
 * override picks the signal that belongs to its answer and passes both to `post`, which queues the
 * emission. The user data pointer goes through untouched as the last argument and is neither owned
 * nor freed here.
 */
#include "engine/globals/newAuthManager/KinloopMasterDelegate.h"

#include "engine/utilities/UIUtilities.h"
#include "qpx/social/Kinloop.h"
#include "stage/core/Settings.h"

namespace engine {

KinloopMasterDelegate::KinloopMasterDelegate() {
    // Not left to a phase: other managers ask for the session from the first one on.
    QPX::Kinloop::initializeWithKoraAppId(stage::Settings::get("appId"));
    QPX::Kinloop::setDelegate(this);
}

// The SDK was given a plain pointer to this object, so it must be withdrawn before the object is
// gone.
KinloopMasterDelegate::~KinloopMasterDelegate() { QPX::Kinloop::setDelegate(nullptr); }

// The arguments are taken by value and moved into the bound call, because the callback has
// returned by the time the UI thread runs it. The signal goes by reference, so those connected at
// the moment of emission are the ones who hear it. onError(5, "x", data) thus becomes mError(5,
// "x", data).
template <typename AnySignal, typename... Args>
void KinloopMasterDelegate::post(AnySignal& signal, void* userData, Args... args) {
    // A cast from void* adjusts no address, which is why the SDK must have been given a
    // KinloopData pointer and not one to a derived class.
    UIUtilities::runOnUiThread(
        this, std::bind_front(std::ref(signal), std::move(args)..., static_cast<KinloopData*>(userData)));
}

void KinloopMasterDelegate::onConnectToSN(std::string qid, void* userData) { post(mConnect, userData, std::move(qid)); }

void KinloopMasterDelegate::onDisconnectFromSN(int status, void* userData) { post(mDisconnect, userData, status); }

void KinloopMasterDelegate::onGetFriendsOnSN(QPX::KinloopFriendList friends, void* userData) {
    post(mFriends, userData, std::move(friends));
}

void KinloopMasterDelegate::onLikeOnSN(bool liked, void* userData) { post(mLike, userData, liked); }

void KinloopMasterDelegate::onGetAppUsingFriendsOnSN(QPX::KinloopFriendList friends, void* userData) {
    post(mAppUsingFriends, userData, std::move(friends));
}

void KinloopMasterDelegate::onGetNonAppUsingFriendsOnSN(QPX::KinloopFriendList friends, void* userData) {
    post(mNonAppUsingFriends, userData, std::move(friends));
}

void KinloopMasterDelegate::onSendRequestToFriendsWithSnuids(QPX::KinloopFriendMap recipients, void* userData) {
    post(mSendRequest, userData, std::move(recipients));
}

void KinloopMasterDelegate::onPublishFeedOnSN(std::string postId, void* userData) {
    post(mPublishFeed, userData, std::move(postId));
}

void KinloopMasterDelegate::onPublishFeedWithSnuidOnSN(std::string postId, void* userData) {
    post(mPublishFeedWithSnuid, userData, std::move(postId));
}

void KinloopMasterDelegate::onRequestNewReadPermissions(Permissions granted, void* userData) {
    post(mReadPermissions, userData, std::move(granted));
}

void KinloopMasterDelegate::onRequestNewPublishPermissions(Permissions granted, void* userData) {
    post(mPublishPermissions, userData, std::move(granted));
}

void KinloopMasterDelegate::onError(int code, std::string message, void* userData) {
    post(mError, userData, code, std::move(message));
}

}  // namespace engine
