// The auth manager's Facebook login and logout.

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Identities.h"
#include "qpx/social/Kinloop.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

using Network = QPX::KinloopSNIDType;

constexpr char URL_SCHEME_SUFFIX_PARAMETER[] = "QPXKinloopFBUrlSchemeSuffix";
constexpr char PROFILE_PERMISSION[] = "public_profile";
constexpr char IDENTITY_STYLE[] = "blob-tied";

// The social SDK's codes, as far as they change what the player is told.
constexpr int GENERAL_FAILURE = 0;
constexpr int MISSING_DEVICE_SETTING = 2;

// The client works with the session token and may be null, so both callers test it and take their
// failure path instead of calling through it.
QPX::Net::Identities* identitiesClient() {
    return globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Identities>(
        NetClientCache::AuthorizationType::SessionToken);
}

// Tells a player with no saved game from one with progress. Both "" and "{}" count as empty. Text
// for which parseObject yields nothing does not, so an unreadable save is not mistaken for a new
// player and answered with a reset.
bool isEmptyBlob(const std::string& blob) {
    const auto records = JsonUtilities::parseObject(blob);
    return blob.empty() || (records && records->empty());
}

}  // namespace

// Logging in

void AuthManager::loginToFacebook() {
    // The later steps need the anonymous identity: its Qid goes out as the primary one. Even this
    // early exit runs the whole failure path, including the disconnect.
    if (!mIsAuthenticationComplete) return onFacebookLoginFailure(GENERAL_FAILURE);

    // Must be set before the connect, because setupFacebookSessionOnMobile drops an answer that
    // arrives while neither login flag is set.
    mIsAttemptingFacebookLogin = true;
    LOG(FailedAction) << "Logging in to facebook";
    // Kept now because a successful login may switch to another player id, and tracking has to
    // name the one from before.
    mFacebookUserData.playerId = getCurrentUserPlayerID();
    // The SDK gets a pointer to a member, not to a local, since the answer comes back with it
    // after this method has returned.
    QPX::Kinloop::connectToSNWithPermissions(
        Network::Facebook, stage::Settings::get("facebookAppId"),
        {{URL_SCHEME_SUFFIX_PARAMETER, stage::Settings::get("facebookUrlSchemeSuffix")}},
        {PROFILE_PERMISSION, FriendManager::FRIEND_LIST_PERMISSION}, static_cast<KinloopData*>(&mFacebookUserData));
}

// Call this only once authentication is complete. Before that, loginToFacebook fails, and the
// failure path disconnects the very session that was to be restored.
void AuthManager::restoreFacebookSession() {
    if (!isFBAuthenticated()) return;
    mIsFacebookRelogin = true;
    loginToFacebook();
}

void AuthManager::setupFacebookSessionOnMobile(const std::string& qid, const SendaroKinloopUserData& data) {
    if (!mIsAttemptingFacebookLogin && !mIsFacebookRelogin) return;
    const std::string facebookId = getCurrentUserFBID();
    // The session is missing when a disconnect has overtaken this answer.
    if (!mIsAuthenticationComplete || facebookId.empty()) return onFacebookLoginFailure(GENERAL_FAILURE);
    // A relogin stops here: the account is already tied to this player, so there is no identities
    // call, no blob fetch and no change to the economy account. Consequently no account-setup
    // signal follows this login signal.
    if (mIsFacebookRelogin) return onFacebookLoginSuccess();

    // Until it is known whose progress this is, none of it may be saved.
    globals().getBlobStorageManager().haltSaves();
    // Runs alongside the login, which does not wait for the name or depend on it.
    setupFacebookProfileData();

    const QPX::Net::Identities* identities = identitiesClient();
    if (!identities) return onFacebookLoginFailure(GENERAL_FAILURE);

    const std::string appId = stage::Settings::get("appId");
    // Presents the Facebook account as secondary to the anonymous Qid. The user id carries the
    // network number in front, so Facebook id 555 is sent as "1:555".
    identities->login({.secondaryTokens = {{.appId = appId,
                                            .snId = FACEBOOK_NETWORK_ID,
                                            .userId = std::string(FACEBOOK_NETWORK_ID) + ":" + facebookId,
                                            .accessToken = getFacebookAccessToken(),
                                            .sessionUserId = facebookId}},
                       .primaryQid = getCurrentUserAnonQID(),
                       .style = IDENTITY_STYLE,
                       .secondaryQids = {qid},
                       .appId = appId},
                      UIUtilities::onUiThread(this, &AuthManager::onIdentitiesLogin, data.playerId));
}

void AuthManager::setupFacebookProfileData() {
    globals().getFriendManager().fetchFacebookUserData(getCurrentUserFBID(), mFetchUserDataDelegate);
}

void AuthManager::onFetchFacebookUserData(int code, const FriendManager::FacebookFriendUserData& user) {
    // On failure the name stays as it was, "Me" by default.
    if (code == RESULT_SUCCESS) setCurrentUserFBName(user.name);
}

void AuthManager::onIdentitiesLogin(const std::string& formerPlayerId, const Response& response) {
    if (!response.succeeded()) {
        LOG(Trace) << "NewAuth: identities.login failed, statusCode=" << response.status;
        return onFacebookLoginFailure(GENERAL_FAILURE);
    }
    const Json::Value answer = JsonUtilities::parseOrNull(response.body);
    mPendingPlayerId = JsonUtilities::asText(JsonUtilities::member(answer, "playerId"));
    // Covers both an answer that is not JSON and one without a player id. Going on would fetch a
    // blob for an empty id.
    if (mPendingPlayerId.empty()) {
        LOG(Warning) << "NewAuth: Could not parse identities.login data: "
                     << (answer.isNull() ? "it is not JSON" : "it names no player");
        return onFacebookLoginFailure(GENERAL_FAILURE);
    }

    // An empty lock means this progress was never tied to a Facebook account, so it can be merged
    // with whichever one logs in.
    const bool isLockedToAnother = !mFacebookQidLock.empty() && mFacebookQidLock != getCurrentUserFBQID();
    // With lock A, a login by A merges. A login by B replaces, unless the service answers with the
    // player id already in use, in which case the progress is the same player's and is merged.
    const bool shouldMerge = mPendingPlayerId == getCurrentUserPlayerID() || !isLockedToAnother;
    LOG(Trace) << (shouldMerge ? "NewAuth: Merging blob" : "NewAuth: Reseting blob");
    // The id stays pending during the fetch. If the fetch fails, the current player id and
    // progress are still the old ones.
    globals().getBlobStorageManager().getBlob(mPendingPlayerId,
                                              shouldMerge ? mMergeFetchDelegate : mReplaceFetchDelegate,
                                              /*mergeOnMismatch=*/false, /*syncing=*/true, /*fallBackToLocal=*/false);
    sendFacebookConnectTracking(formerPlayerId);
}

void AuthManager::onBlobFetchForMerge(int code, const std::string& blob) {
    if (code != RESULT_SUCCESS) {
        LOG(Trace) << "Blob fetch failed for merge, status code: " << code;
        return onFacebookLoginFailure(GENERAL_FAILURE);
    }
    // The id has to change first, because mergePayments reads it back as the account to merge
    // into.
    setCurrentUserPlayerID(mPendingPlayerId);
    globals().getBlobConflictManager().mergeInBlob(blob);
    mergePayments();
    onFacebookLoginSuccess();
}

void AuthManager::onBlobFetchForReplace(int code, const std::string& blob) {
    if (code != RESULT_SUCCESS) {
        LOG(Trace) << "NewAuth: Blob fetch failed for merge, status code: " << code;
        return onFacebookLoginFailure(GENERAL_FAILURE);
    }
    setCurrentUserPlayerID(mPendingPlayerId);
    // Comes after the id change, since it passes the current player id, and before the token grant
    // below, which is meant for the new account.
    resetPayments();
    if (isEmptyBlob(blob)) {
        LOG(Trace) << "New auth: New user detected";
        globals().getBlobConflictManager().resetUserProgress();
        globals().getPaymentsManager().performInitialTokenGrantOnStartup();
    } else {
        globals().getBlobConflictManager().replaceWithBlob(blob);
    }
    onFacebookLoginSuccess();
}

void AuthManager::onFacebookLoginSuccess() {
    LOG(FailedAction) << "NewAuth: Facebook login succeeded, PID: " << getCurrentUserPlayerID();
    // Remembers whose progress this now is. Logging out does not clear it, so a later login with a
    // different account is still recognised and takes the replace path.
    mFacebookQidLock = getCurrentUserFBQID();
    postSignal(mOnFacebookLoginSignal, FACEBOOK_LOGIN_SUCCESS_MSG);
    onFacebookLoginEnd();
}

void AuthManager::onFacebookLoginFailure(int code) {
    const char* reason =
        code == MISSING_DEVICE_SETTING ? FACEBOOK_LOGIN_FAILED_DEVICE_SETTINGS : FACEBOOK_LOGIN_FAILED_BAD_INTERNET;
    // Goes out before the disconnect starts, whose answer in turn reports a logout. Every code
    // other than MISSING_DEVICE_SETTING gives the "no_internet_connection" text.
    postSignal(mOnFacebookLoginSignal, reason);
    disconnectFromKinloopFacebook();
    LOG(FailedAction) << "NewAuth: Facebook login failed: " << reason;
    onFacebookLoginEnd();
}

// Success and failure both end here, which is what lifts the halt on saves. An exit that skipped
// it would leave saving halted. A relogin or an early failure gets here without having halted
// anything.
void AuthManager::onFacebookLoginEnd() {
    globals().getBlobStorageManager().resumeSaves();
    mIsAttemptingFacebookLogin = false;
    mIsFacebookRelogin = false;
}

// The economy account follows the player

void AuthManager::mergePayments() {
    PaymentsManager& payments = globals().getPaymentsManager();
    if (payments.hasStarted()) {
        payments.mergeIntoAccount(getCurrentUserFBQID(), getCurrentUserPlayerID(), getFacebookAccessToken(),
                                  mMergeFinishedDelegate);
    } else {
        // No answer would come, and screens wait for one.
        UIUtilities::runOnUiThread(this, [this] { onVaspAccountSetupFinished(RESULT_FAILURE); });
    }
}

void AuthManager::resetPayments() {
    const std::string qid = getCurrentUserFBQID();
    globals().getPaymentsManager().restartWithNewAccount(qid, getFacebookAccessToken(), qid, getCurrentUserPlayerID(),
                                                         mReplaceFinishedDelegate);
}

void AuthManager::mergeWithVaspAccountFinished(int code, const std::string&) { onVaspAccountSetupFinished(code); }

void AuthManager::replaceVaspAccountFinished(int code, const std::string&) { onVaspAccountSetupFinished(code); }

void AuthManager::onVaspAccountSetupFinished(int code) {
    // Tried whatever the code, so a failed merge or restart does not cost the player the initial
    // grant.
    globals().getPaymentsManager().tryPerformInitialTokenGrantOnStartupIfNeeded();
    // Posted, so that even the quickest answer follows the login signal: listeners connect only on hearing that.
    UIUtilities::runOnUiThread(this, [code] { mOnVaspAccountSetupFinishedSignal(code); });
}

// Logging out

void AuthManager::logoutOfFacebook() {
    const QPX::Net::Identities* identities = identitiesClient();
    if (!identities) {
        LOG(Trace) << "NewAuth: Anon auth is required to dissociate";
        return onFacebookLogoutFailure();
    }
    // The service is asked first and the SDK session is closed only if it agrees. When it refuses,
    // the player stays logged in and listeners hear "failure".
    identities->disassociate({.qid = getCurrentUserFBQID()},
                             UIUtilities::onUiThread(this, &AuthManager::onDisassociated));
}

void AuthManager::onDisassociated(const Response& response) {
    if (response.succeeded()) return disconnectFromKinloopFacebook();
    LOG(Trace) << "NewAuth: Disassociate call failed, status code " << response.status;
    onFacebookLogoutFailure();
}

void AuthManager::disconnectFromKinloopFacebook() {
    // Fills the same record that a login uses; onDisconnectFromSN reads the id back for tracking.
    mFacebookUserData.playerId = getCurrentUserPlayerID();
    QPX::Kinloop::disconnectFromSN(Network::Facebook, static_cast<KinloopData*>(&mFacebookUserData));
}

void AuthManager::onDisconnectFromSN(int status, KinloopData* data) {
    // Yields null for data of another kind, which belongs to some other user of the SDK and is
    // ignored.
    const auto* ours = KinloopData::as<SendaroKinloopUserData>(data);
    if (!ours) return;

    const Network network = ours->getNetwork();
    ENGINE_ASSERT(network == Network::Facebook, "NewAuth: Disconnected from unknown SN " +
                                                    std::to_string(static_cast<int>(network)) + ", status code " +
                                                    std::to_string(status));
    LOG(Trace) << "NewAuth: FB auth disconnected, status code " << status;
    // This point is reached after a requested logout and after a failed login alike, so both are
    // tracked as disconnects.
    sendFacebookDisconnectTracking(ours->playerId);
    onFacebookLogoutSuccess();
}

void AuthManager::onFacebookLogoutSuccess() {
    setCurrentUserFBName(DEFAULT_FACEBOOK_USERNAME);
    postSignal(mOnFacebookLogoutSignal, FACEBOOK_LOGIN_SUCCESS_MSG);
}

void AuthManager::onFacebookLogoutFailure() { postSignal(mOnFacebookLogoutSignal, FACEBOOK_LOGOUT_FAILED_MSG); }

// Analytics

void AuthManager::sendFacebookConnectTracking(const std::string& formerPlayerId) {
    // Maps the device to network "18" and names the anonymous identity, "24", with the player id
    // from before the login. The disconnect below swaps the two networks.
    trackDeviceMapping(FACEBOOK_QID_NETWORK_ID, {ANONYMOUS_NETWORK_ID, formerPlayerId});
    globals().getInstallTrackerManager().logLoginToFacebook();
}

void AuthManager::sendFacebookDisconnectTracking(const std::string& formerPlayerId) {
    trackDeviceMapping(ANONYMOUS_NETWORK_ID, {FACEBOOK_QID_NETWORK_ID, formerPlayerId});
}

}  // namespace engine
