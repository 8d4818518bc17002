#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/newAuthManager/KinloopMasterDelegate.h"

namespace Json {
class Value;
}

namespace QPX::Net {
struct Response;
}

namespace engine {

/// The player's Facebook friends, read from the Graph API and kept until logout.
///
/// What is known is answered at once. Callers who ask for the same thing meanwhile share one request.
class FriendManager : public BaseGlobal {
public:
    /// An empty record stands for an unknown user.
    struct FacebookFriendUserData {
        std::string id{};
        std::string name{};
        std::string pictureUrl{};
    };

    enum class PermissionState { Unknown = 0, FetchFailed = 1, NotGranted = 2, Granted = 3 };

    /// By Facebook id.
    using Friends = std::map<std::string, FacebookFriendUserData>;
    using Ids = std::vector<std::string>;

    using FriendsCallback = std::function<void(bool success, const Friends&)>;
    using FriendIdsCallback = std::function<void(bool success, const Ids&)>;
    using FriendsDelegate = Delegate<bool, Friends>;
    using FriendIdsDelegate = Delegate<bool, Ids>;
    /// Whether the fetch succeeded, and whether the permission is granted.
    using PermissionDelegate = Delegate<bool, bool>;
    using UserDataDelegate = Delegate<int, FacebookFriendUserData>;
    /// A result code, the picture's address and the Facebook id.
    using PictureUrlDelegate = Delegate<int, std::string, std::string>;

    static constexpr char FRIEND_LIST_PERMISSION[] = "user_friends";

    FriendManager();
    ~FriendManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    PermissionState getFriendListPermissionState() const { return mPermissionState; }
    const Friends& getCachedAppUsingFriends() const { return mAppUsing.cache; }
    const Friends& getCachedInvitableFriends() const { return mInvitable.cache; }
    /// Fires when the player has granted the permission after logging in.
    const SignalDispatcher<>& getFriendListPermissionGrantedSignal() const { return mPermissionGrantedSignal; }

    /// The lists wait until the permission is known. Without it they succeed, and are empty.
    void fetchAppUsingFacebookFriends(FriendsCallback callback);
    void fetchAppUsingFacebookFriends(std::weak_ptr<FriendsDelegate> delegate);
    void fetchAppUsingFacebookFriendIDs(FriendIdsCallback callback);
    void fetchAppUsingFacebookFriendIDs(std::weak_ptr<FriendIdsDelegate> delegate);
    void fetchInvitableFacebookFriends(FriendsCallback callback);
    void fetchInvitableFacebookFriends(std::weak_ptr<FriendsDelegate> delegate);

    void fetchFriendListPermission(std::weak_ptr<PermissionDelegate> delegate);
    /// The id must not be empty.
    void fetchFacebookUserData(const std::string& fbID, std::weak_ptr<UserDataDelegate> delegate);
    /// Answers at once, without a request.
    void fetchFacebookFriendProfilePictureURL(const std::string& fbID, std::weak_ptr<PictureUrlDelegate> delegate);

    static FacebookFriendUserData parseUserData(const Json::Value& value);

private:
    using Response = QPX::Net::Response;
    using AnswerHandler = std::function<void(const Response&)>;

    /// One kind of friend: where it is read, what the log calls it, and who waits for it.
    struct FriendList {
        const char* path;
        const char* query;
        const char* logName;
        const char* cacheLogName;
        Friends cache{};
        std::vector<FriendsCallback> waiters{};
        bool isFetching = false;
    };

    void initialize();
    /// False without a Facebook token. The answer is dropped if the account logs out before it.
    bool get(const std::string& path, const std::string& query, AnswerHandler handler);
    void onAnswer(int logoutCount, const AnswerHandler& handler, const Response& response);

    void onFacebookLogin(const std::string& result);
    void onFacebookLogout(const std::string& result);
    void fetchPlayerAndPermission();
    void forgetFriends();
    void failRequestsInFlight();

    void fetchFriends(FriendList& list, FriendsCallback callback);
    void onFriendsAnswer(FriendList& list, const Response& response);
    void answerWaiters(FriendList& list, bool success) const;
    void refreshFriends();

    void onPermissionAnswer(const Response& response);
    void answerPermissionWaiters(bool success, bool granted);
    void onFriendListPermissionsFetched(bool success, bool granted);
    void onRequestNewReadPermissionsSucceeded(const KinloopMasterDelegate::Permissions& permissions,
                                              KinloopMasterDelegate::KinloopData* data);

    void onUserDataAnswer(const std::string& fbID, const Response& response);
    const FacebookFriendUserData* findUser(const std::string& fbID) const;

    FriendList mAppUsing;
    FriendList mInvitable;
    Friends mOtherUsers;
    std::map<std::string, std::vector<std::weak_ptr<UserDataDelegate>>> mUserDataWaiters;

    PermissionState mPermissionState = PermissionState::Unknown;
    std::vector<std::weak_ptr<PermissionDelegate>> mPermissionWaiters;
    SignalDispatcher<> mPermissionGrantedSignal;

    int mLogoutCount = 0;
    bool mIsPermissionOfFormerAccount = false;
};

}  // namespace engine
