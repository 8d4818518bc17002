#pragma once

#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "qpx/social/KinloopDelegate.h"

namespace engine {

/// The one listener of the social SDK. It turns each answer, from whatever thread, into a signal on the game thread.
///
/// Every listener hears every answer, and knows its own by the user data that comes last.
class KinloopMasterDelegate : public BaseGlobal, public QPX::KinloopDelegate {
public:
    /// The base of all user data. Hand the SDK a pointer to this base, and keep the object until it is answered.
    class KinloopData {
    public:
        explicit KinloopData(QPX::KinloopSNIDType network) : mNetwork(network) {}
        virtual ~KinloopData() = default;

        /// Names the owner.
        virtual std::string getUserDataIdentifier() const = 0;
        QPX::KinloopSNIDType getNetwork() const { return mNetwork; }

        /// Null when there is no user data, or when it is another owner's.
        template <typename Data>
        static Data* as(KinloopData* data) {
            const bool matches = data && data->getUserDataIdentifier() == Data::KINLOOP_CALLBACK_IDENTIFIER;
            return matches ? static_cast<Data*>(data) : nullptr;
        }

    private:
        QPX::KinloopSNIDType mNetwork;
    };

    template <typename... Args>
    using Signal = SignalDispatcher<Args..., KinloopData*>;
    using Permissions = std::vector<std::string>;

    KinloopMasterDelegate();
    ~KinloopMasterDelegate() override;

    /// Carries the Qid of the account that has connected.
    const Signal<std::string>& getConnectToSNSignal() const { return mConnect; }
    const Signal<int>& getDisconnectFromSNSignal() const { return mDisconnect; }
    const Signal<QPX::KinloopFriendList>& getFetchFriendsOnSNSignal() const { return mFriends; }
    const Signal<bool>& getLikeOnSNSignal() const { return mLike; }
    const Signal<QPX::KinloopFriendList>& getFetchAppUsingFriendsOnSNSignal() const { return mAppUsingFriends; }
    const Signal<QPX::KinloopFriendList>& getFetchNonAppUsingFriendsOnSNSignal() const { return mNonAppUsingFriends; }
    const Signal<QPX::KinloopFriendMap>& getSendRequestToFriendsWithSnuidsSignal() const { return mSendRequest; }
    const Signal<std::string>& getPublishFeedOnSNSignal() const { return mPublishFeed; }
    const Signal<std::string>& getPublishFeedWithSnuidOnSNSignal() const { return mPublishFeedWithSnuid; }
    const Signal<Permissions>& getRequestNewReadPermissionsSignal() const { return mReadPermissions; }
    const Signal<Permissions>& getRequestNewPublishPermissionsSignal() const { return mPublishPermissions; }
    const Signal<int, std::string>& getErrorSignal() const { return mError; }

    void onConnectToSN(std::string qid, void* userData) override;
    void onDisconnectFromSN(int status, void* userData) override;
    void onGetFriendsOnSN(QPX::KinloopFriendList friends, void* userData) override;
    void onLikeOnSN(bool liked, void* userData) override;
    void onGetAppUsingFriendsOnSN(QPX::KinloopFriendList friends, void* userData) override;
    void onGetNonAppUsingFriendsOnSN(QPX::KinloopFriendList friends, void* userData) override;
    void onSendRequestToFriendsWithSnuids(QPX::KinloopFriendMap recipients, void* userData) override;
    void onPublishFeedOnSN(std::string postId, void* userData) override;
    void onPublishFeedWithSnuidOnSN(std::string postId, void* userData) override;
    void onRequestNewReadPermissions(Permissions granted, void* userData) override;
    void onRequestNewPublishPermissions(Permissions granted, void* userData) override;
    void onError(int code, std::string message, void* userData) override;

private:
    template <typename AnySignal, typename... Args>
    void post(AnySignal& signal, void* userData, Args... args);

    Signal<std::string> mConnect;
    Signal<int> mDisconnect;
    Signal<QPX::KinloopFriendList> mFriends;
    Signal<bool> mLike;
    Signal<QPX::KinloopFriendList> mAppUsingFriends;
    Signal<QPX::KinloopFriendList> mNonAppUsingFriends;
    Signal<QPX::KinloopFriendMap> mSendRequest;
    Signal<std::string> mPublishFeed;
    Signal<std::string> mPublishFeedWithSnuid;
    Signal<Permissions> mReadPermissions;
    Signal<Permissions> mPublishPermissions;
    Signal<int, std::string> mError;
};

}  // namespace engine
