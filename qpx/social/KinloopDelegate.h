#pragma once

#include <string>
#include <vector>

#include "qpx/social/KinloopTypes.h"

namespace QPX {

/// Receives the one answer to each call of `Kinloop`, on any thread, with that call's user data.
class KinloopDelegate {
public:
    /// The code of `onError` for a call that Java refused with an exception.
    static constexpr int kCallFailed = -1;

    virtual void onConnectToSN(std::string qid, void* userData) = 0;
    virtual void onDisconnectFromSN(int status, void* userData) = 0;
    virtual void onGetFriendsOnSN(KinloopFriendList friends, void* userData) = 0;
    virtual void onLikeOnSN(bool liked, void* userData) = 0;
    virtual void onGetAppUsingFriendsOnSN(KinloopFriendList friends, void* userData) = 0;
    virtual void onGetNonAppUsingFriendsOnSN(KinloopFriendList friends, void* userData) = 0;
    /// The one list of recipients is empty when the player closed the dialog.
    virtual void onSendRequestToFriendsWithSnuids(KinloopFriendMap recipients, void* userData) = 0;
    virtual void onPublishFeedOnSN(std::string postId, void* userData) = 0;
    virtual void onPublishFeedWithSnuidOnSN(std::string postId, void* userData) = 0;
    virtual void onRequestNewReadPermissions(std::vector<std::string> granted, void* userData) = 0;
    virtual void onRequestNewPublishPermissions(std::vector<std::string> granted, void* userData) = 0;
    virtual void onError(int code, std::string message, void* userData) = 0;

protected:
    ~KinloopDelegate() = default;
};

}  // namespace QPX
