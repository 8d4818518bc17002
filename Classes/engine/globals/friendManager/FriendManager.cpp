#include "engine/globals/friendManager/FriendManager.h"

#include <algorithm>

#include "engine/globals/Globals.h"
#include "engine/globals/friendManager/GraphApi.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

constexpr char USER_FIELDS[] = "fields=id,name,picture";

template <typename... Args>
auto asCallback(std::weak_ptr<Delegate<Args...>> delegate) {
    return [delegate = std::move(delegate)](const Args&... args) { invokeIfWanted(delegate, args...); };
}

/// The entries of an answer's "data".
Json::Value readList(const std::string& body) {
    const Json::Value answer = JsonUtilities::parseOrNull(body);
    return JsonUtilities::list(answer, "data");
}

bool grantsFriendList(const Json::Value& permissions) {
    for (const Json::Value& entry : permissions) {
        if (JsonUtilities::text(entry, "permission") == FriendManager::FRIEND_LIST_PERMISSION) {
            return JsonUtilities::text(entry, "status") == "granted";
        }
    }
    return false;
}

}  // namespace

FriendManager::FriendManager()
    : mAppUsing{.path = "/me/friends",
                .query = "fields=id,name,picture&limit=50",
                .logName = "fetchAppUsingFacebookFriends",
                .cacheLogName = "fetchFacebookFriends"},
      mInvitable{.path = "/me/invitable_friends",
                 .query = USER_FIELDS,
                 .logName = "fetchInvitableFacebookFriends",
                 .cacheLogName = "fetchInvitableFacebookFriends"} {
    LOG(Trace) << "FriendManager allocated:" << this;
}

FriendManager::~FriendManager() { LOG(Trace) << "FriendManager deallocated:" << this; }

void FriendManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &FriendManager::initialize, globals().getAuthManager());
}

void FriendManager::initialize() {
    AuthManager::getFacebookLoginSignal().connect<&FriendManager::onFacebookLogin>(this);
    AuthManager::getFacebookLogoutSignal().connect<&FriendManager::onFacebookLogout>(this);
    const auto& social = globals().getKinloopMasterDelegate();
    social.getRequestNewReadPermissionsSignal().connect<&FriendManager::onRequestNewReadPermissionsSucceeded>(this);

    if (globals().getAuthManager().isFBAuthenticated()) fetchPlayerAndPermission();
    completeInitializationForPhase(initializationPhases::Main);
}

bool FriendManager::get(const std::string& path, const std::string& query, AnswerHandler handler) {
    return GraphApi::send(QPX::Net::HttpMethod::GET, path, query,
                          UIUtilities::onUiThread(this, &FriendManager::onAnswer, mLogoutCount, std::move(handler)));
}

void FriendManager::onAnswer(int logoutCount, const AnswerHandler& handler, const Response& response) {
    if (logoutCount == mLogoutCount) handler(response);
}

// Accounts

void FriendManager::onFacebookLogin(const std::string& result) {
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) {
        LOG(Info) << "Facebook login failed";
        return;
    }
    LOG(Info) << "FriendManager::onFacebookLogin - got the FB login signal";
    if (std::exchange(mIsPermissionOfFormerAccount, false)) {
        mPermissionState = PermissionState::Unknown;
        forgetFriends();
    }
    fetchPlayerAndPermission();
}

void FriendManager::fetchPlayerAndPermission() {
    if (const std::string id = globals().getAuthManager().getCurrentUserFBID(); !id.empty()) {
        fetchFacebookUserData(id, {});
    }
    fetchFriendListPermission({});
}

void FriendManager::onFacebookLogout(const std::string& result) {
    if (result != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) return;

    ++mLogoutCount;
    mIsPermissionOfFormerAccount = true;
    mOtherUsers.clear();
    forgetFriends();
    failRequestsInFlight();
}

void FriendManager::forgetFriends() {
    mAppUsing.cache.clear();
    mInvitable.cache.clear();
}

void FriendManager::failRequestsInFlight() {
    if (!mPermissionWaiters.empty()) answerPermissionWaiters(false, false);
    for (FriendList* list : {&mAppUsing, &mInvitable}) {
        if (std::exchange(list->isFetching, false)) answerWaiters(*list, false);
    }
    for (const auto& [id, waiters] : std::exchange(mUserDataWaiters, {})) {
        for (const auto& waiter : waiters) invokeIfWanted(waiter, RESULT_FAILURE, {});
    }
}

// Friend lists

void FriendManager::fetchAppUsingFacebookFriends(FriendsCallback callback) {
    fetchFriends(mAppUsing, std::move(callback));
}

void FriendManager::fetchAppUsingFacebookFriends(std::weak_ptr<FriendsDelegate> delegate) {
    fetchFriends(mAppUsing, asCallback(std::move(delegate)));
}

void FriendManager::fetchInvitableFacebookFriends(FriendsCallback callback) {
    fetchFriends(mInvitable, std::move(callback));
}

void FriendManager::fetchInvitableFacebookFriends(std::weak_ptr<FriendsDelegate> delegate) {
    fetchFriends(mInvitable, asCallback(std::move(delegate)));
}

void FriendManager::fetchAppUsingFacebookFriendIDs(FriendIdsCallback callback) {
    fetchFriends(mAppUsing, [callback = std::move(callback)](bool success, const Friends& friends) {
        Ids ids;
        for (const auto& [id, user] : friends) ids.push_back(id);
        if (callback) callback(success, ids);
    });
}

void FriendManager::fetchAppUsingFacebookFriendIDs(std::weak_ptr<FriendIdsDelegate> delegate) {
    fetchAppUsingFacebookFriendIDs(asCallback(std::move(delegate)));
}

void FriendManager::fetchFriends(FriendList& list, FriendsCallback callback) {
    if (callback) list.waiters.push_back(std::move(callback));
    if (mPermissionState == PermissionState::Unknown) return;

    if (mPermissionState != PermissionState::Granted) {
        LOG(Info) << "Friend list permissions aren't enabled, returning an empty friend list";
        return answerWaiters(list, true);
    }
    if (!list.cache.empty()) {
        LOG(Info) << "FriendManager::" << list.cacheLogName << " cache hit with " << list.cache.size()
                  << " users in the cache";
        return answerWaiters(list, true);
    }
    if (list.isFetching) return;

    list.isFetching =
        get(list.path, list.query, std::bind_front(&FriendManager::onFriendsAnswer, this, std::ref(list)));
    if (!list.isFetching) {
        LOG(Error) << list.logName << " failed, no FB auth token";
        answerWaiters(list, false);
    }
}

void FriendManager::onFriendsAnswer(FriendList& list, const Response& response) {
    list.isFetching = false;
    if (!GraphApi::succeeded(response)) {
        LOG_AT(GraphApi::failureLevel(response)) << list.logName << " request failed";
        return answerWaiters(list, false);
    }
    list.cache.clear();
    for (const Json::Value& entry : readList(response.body)) {
        const FacebookFriendUserData user = parseUserData(entry);
        if (!user.id.empty()) list.cache[user.id] = user;
    }
    answerWaiters(list, true);
}

void FriendManager::answerWaiters(FriendList& list, bool success) const {
    // Both are taken aside, since a waiter may ask again.
    const Friends friends = mPermissionState == PermissionState::Granted ? list.cache : Friends{};
    for (const FriendsCallback& waiter : std::exchange(list.waiters, {})) waiter(success, friends);
}

void FriendManager::refreshFriends() {
    fetchFriends(mAppUsing, nullptr);
    fetchFriends(mInvitable, nullptr);
}

// The permission

void FriendManager::fetchFriendListPermission(std::weak_ptr<PermissionDelegate> delegate) {
    if (mPermissionState == PermissionState::Granted || mPermissionState == PermissionState::NotGranted) {
        LOG(Info) << "Already fetched the friend list permission";
        return invokeIfWanted(delegate, true, mPermissionState == PermissionState::Granted);
    }
    mPermissionState = PermissionState::Unknown;
    mPermissionWaiters.push_back(std::move(delegate));
    if (mPermissionWaiters.size() > 1) return;

    if (!get("/me/permissions", "", std::bind_front(&FriendManager::onPermissionAnswer, this))) {
        LOG(Error) << "fetchFriendListPermission failed, no FB auth token";
        answerPermissionWaiters(false, false);
    }
}

void FriendManager::onPermissionAnswer(const Response& response) {
    if (GraphApi::succeeded(response)) return answerPermissionWaiters(true, grantsFriendList(readList(response.body)));
    LOG_AT(GraphApi::failureLevel(response)) << "fetchFriendListPermission request failed";
    answerPermissionWaiters(false, false);
}

void FriendManager::answerPermissionWaiters(bool success, bool granted) {
    const auto waiters = std::exchange(mPermissionWaiters, {});
    // Whoever asked, the state must move on, or the friend lists would wait for ever.
    onFriendListPermissionsFetched(success, granted);
    for (const auto& waiter : waiters) invokeIfWanted(waiter, success, granted);
}

void FriendManager::onFriendListPermissionsFetched(bool success, bool granted) {
    if (!success) {
        mPermissionState = PermissionState::FetchFailed;
    } else if (granted) {
        mPermissionState = PermissionState::Granted;
    } else {
        mPermissionState = PermissionState::NotGranted;
        forgetFriends();
    }
    refreshFriends();
}

void FriendManager::onRequestNewReadPermissionsSucceeded(const KinloopMasterDelegate::Permissions& permissions,
                                                         KinloopMasterDelegate::KinloopData*) {
    if (std::ranges::find(permissions, FRIEND_LIST_PERMISSION) == permissions.end()) return;

    mPermissionState = PermissionState::Granted;
    forgetFriends();
    refreshFriends();
    UIUtilities::runOnUiThread(this, [this] { mPermissionGrantedSignal(); });
}

// Single users

FriendManager::FacebookFriendUserData FriendManager::parseUserData(const Json::Value& value) {
    return {.id = JsonUtilities::asText(JsonUtilities::member(value, "id")),
            .name = JsonUtilities::text(value, "name"),
            .pictureUrl = JsonUtilities::asText(JsonUtilities::find(value, {"picture", "data", "url"}))};
}

const FriendManager::FacebookFriendUserData* FriendManager::findUser(const std::string& fbID) const {
    for (const Friends* cache : {&mOtherUsers, &mAppUsing.cache, &mInvitable.cache}) {
        if (const auto found = cache->find(fbID); found != cache->end()) return &found->second;
    }
    return nullptr;
}

void FriendManager::fetchFacebookUserData(const std::string& fbID, std::weak_ptr<UserDataDelegate> delegate) {
    ENGINE_ASSERT(!fbID.empty(), "Must pass in a fbID");
    if (const auto* user = findUser(fbID)) {
        return invokeIfWanted(delegate, RESULT_SUCCESS, FacebookFriendUserData(*user));
    }
    if (!mUserDataWaiters.contains(fbID) &&
        !get(GraphApi::pathOf(fbID), USER_FIELDS, std::bind_front(&FriendManager::onUserDataAnswer, this, fbID))) {
        LOG(Error) << "fetchFacebookUserData failed, no FB auth token";
        return invokeIfWanted(delegate, RESULT_FAILURE, {});
    }
    mUserDataWaiters[fbID].push_back(std::move(delegate));
}

void FriendManager::onUserDataAnswer(const std::string& fbID, const Response& response) {
    const bool succeeded = GraphApi::succeeded(response);
    FacebookFriendUserData user;
    if (succeeded) {
        user = parseUserData(JsonUtilities::parseOrNull(response.body));
        if (!user.id.empty()) mOtherUsers[user.id] = user;
    } else {
        LOG_AT(GraphApi::failureLevel(response)) << "fetchFacebookUserData request failed";
    }
    const auto waiters = mUserDataWaiters.extract(fbID);
    for (const auto& waiter : waiters.mapped()) {
        invokeIfWanted(waiter, succeeded ? RESULT_SUCCESS : RESULT_FAILURE, user);
    }
}

void FriendManager::fetchFacebookFriendProfilePictureURL(const std::string& fbID,
                                                         std::weak_ptr<PictureUrlDelegate> delegate) {
    const auto* user = findUser(fbID);
    const std::string url =
        user ? user->pictureUrl : GraphApi::publicUrl(GraphApi::pathOf(fbID) + "/picture?type=square");
    invokeIfWanted(delegate, RESULT_SUCCESS, url, fbID);
}

}  // namespace engine
