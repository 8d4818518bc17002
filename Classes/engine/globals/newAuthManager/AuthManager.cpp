/*
 * Logs the player in anonymously, settles which player id they play under, and answers questions
 * about their anonymous and Facebook identities. The login starts in the Main phase and passes
 * through the social SDK's signal, the player id lookup and, for a new player, an assignment,
 * before the login signals are posted. A lookup or assignment that fails does not fail the login;
 * it sets a flag, saved with the game, that makes a later save attempt repeat the lookup. Session
 * values are read from the SDK on demand, while the player id and Facebook name are kept here
 * under one mutex and also written to device storage.
 */
#include "engine/globals/newAuthManager/AuthManager.h"

#include <optional>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/PlayerId.h"
#include "qpx/net/UserData.h"
#include "qpx/social/Kinloop.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

using Network = QPX::KinloopSNIDType;

// Names this object in the saved game, both when it registers and when mergeIn looks for its
// record. Another text would leave existing saves unread.
constexpr char BLOB_KEY[] = "AuthManager";
constexpr char QID_LOCK_MEMBER[] = "FacebookFBQidLock";

// Keys in device storage. Changing one makes existing installations lose the stored value, which
// for the player id also decides whose game is loaded.
constexpr char PLAYER_ID_KEY[] = "myPlayerId";
constexpr char FACEBOOK_NAME_KEY[] = "myFBName";
constexpr char INSTALL_TIME_KEY[] = "cachedInstallTime";

constexpr char AUTH_STATUS_VALUE[] = "AuthManager::getFBAuthStatus";

/// The platform reports the connection as the game starts, which is no change worth counting.
constexpr int QUIET_SESSION_START_SECONDS = 5;
constexpr int GO_OFFLINE_PRIORITY = 100;

BridgeDeviceInfoManager& device() { return globals().getDeviceInfoManager(); }

std::string appId() { return stage::Settings::get("appId"); }

// A key the session lacks reads as empty text, which callers such as shouldReattemptAuth take to
// mean not logged in.
std::string sessionValue(Network network, const char* key) { return QPX::Kinloop::getSessionMap(network)[key]; }

void authorize(QPX::Net::Client& client, const std::string& sessionToken) {
    client.setHeader("Authorization", "token " + sessionToken);
}

/// The empty text for a new player; nothing when the answer does not tell.
std::optional<std::string> readPlayerId(const std::string& body, const std::string& qid) {
    // The two kinds of empty result must stay apart: empty text makes onPlayerIdLookedUp assign a
    // fresh id, while no value keeps the present one and retries later. An empty list gives empty
    // text; a body without a list gives no value.
    const Json::Value answer = JsonUtilities::parseOrNull(body);
    const Json::Value& list = JsonUtilities::member(answer, "list");
    if (!list.isArray()) return std::nullopt;

    for (const Json::Value& entry : list) {
        const Json::Value& id = JsonUtilities::find(entry, {"playerIds", appId(), qid, "playerId"});
        // The first id found wins, and entries after it are not examined.
        if (std::string text = JsonUtilities::asText(id); !text.empty()) return text;
        // An entry without an id only means that the search goes on. An entry of another shape
        // makes the whole answer unreadable, so that a garbled reply is not mistaken for a new
        // player.
        if (!entry.isObject() || !(id.isNull() || id.isString())) return std::nullopt;
    }
    return "";
}

void trackConnectionChange(bool isOnline) {
    const SessionStatsManager& session = globals().getSessionStatsManager();
    // A change at exactly 5 seconds is still skipped; one at 6 is counted.
    if (!session.isFullyInitialized() || session.getSessionDurationSeconds() <= QUIET_SESSION_START_SECONDS) return;
    globals().getTrackManager().logCount(tracking::CONNECTION, isOnline ? tracking::GO_ONLINE : tracking::GO_OFFLINE,
                                         "", "", "", "", "", "", isOnline ? 0 : GO_OFFLINE_PRIORITY);
}

}  // namespace

AuthManager::AuthManager()
    : mPlayerIdClient(std::make_unique<QPX::Net::PlayerId>()), mUserDataClient(std::make_unique<QPX::Net::UserData>()) {
    LOG(Trace) << "AuthManager allocated: " << this;
}

// The registry of values, which holds our key, has gone before us.
AuthManager::~AuthManager() { LOG(Trace) << "AuthManager deallocated: " << this; }

// Start-up

void AuthManager::setupInitializationPhases(InitializationManagerComponent* component) {
    // The first phase only makes the saved members known to blob storage. The login waits for
    // Main, since its path reads device storage, asks for the network state and may have the
    // payments manager grant tokens.
    registerPhase(component, initializationPhases::LoadLocalBlob, &AuthManager::initializeLoadLocalBlob);
    registerPhase(component, initializationPhases::Main, &AuthManager::initializeMain,
                  globals().getBlobConflictManager(), globals().getStorage(), globals().getPaymentsManager(), device());
}

void AuthManager::initializeLoadLocalBlob() {
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    connectToBlobConflictManagerSignals();
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void AuthManager::initializeMain() {
    // Opens the way for shouldReattemptAuth, which refuses every retry before this point.
    mIsMainInitialized = true;
    mFetchUserDataDelegate = FriendManager::UserDataDelegate::create<&AuthManager::onFetchFacebookUserData>(this);
    mMergeFetchDelegate = ResultDelegate::create<&AuthManager::onBlobFetchForMerge>(this);
    mReplaceFetchDelegate = ResultDelegate::create<&AuthManager::onBlobFetchForReplace>(this);
    mMergeFinishedDelegate = ResultDelegate::create<&AuthManager::mergeWithVaspAccountFinished>(this);
    mReplaceFinishedDelegate = ResultDelegate::create<&AuthManager::replaceVaspAccountFinished>(this);

    const auto& clients = globals().getCacheManager().getCache<NetClientCache>();
    const auto& social = globals().getKinloopMasterDelegate();
    globals().getBlobStorageManager().getSaveAttemptedSignal().connect<&AuthManager::onBlobSaveAttempted>(this);
    clients.getNoAuthDetectedSignal().connect<&AuthManager::onNoAuthDetected>(this);
    social.getConnectToSNSignal().connect<&AuthManager::onConnectToSN>(this);
    social.getDisconnectFromSNSignal().connect<&AuthManager::onDisconnectFromSN>(this);
    social.getErrorSignal().connect<&AuthManager::onError>(this);
    device().getNetworkConnectionStatusChangedSignal().connect<&AuthManager::onNetworkConnectionStatusChanged>(this);
    globals().getGlobalValueRegistry().registerValue<std::string>(AUTH_STATUS_VALUE,
                                                                  [this] { return getFBAuthStatus(); });

    // Comes after the delegates and signal connections, because the answer to the login arrives
    // through onConnectToSN or onError and would be lost without them.
    loginToAnonymous();
    completeInitializationForPhase(initializationPhases::Main);
}

// The text is copied, but the signal is captured by reference and used later on the UI thread.
// Pass only signals that live as long as this object, such as its members.
void AuthManager::postSignal(SignalDispatcher<std::string>& signal, const std::string& text) {
    UIUtilities::runOnUiThread(this, [&signal, text] { signal(text); });
}

// The identity

std::string AuthManager::getCurrentUserPlayerID() const {
    const std::scoped_lock lock(mTextsMutex);
    return mPlayerId;
}

std::string AuthManager::getStoredUserPlayerID() const { return globals().getStorage().getString(PLAYER_ID_KEY); }

// Changes the id in memory and in device storage together. A swap is tracked only when one
// non-empty id replaces a different one: going from empty to "a" is silent, going from "a" to "b"
// is reported with "a" as the former id.
void AuthManager::setCurrentUserPlayerID(const std::string& id) {
    LOG(Trace) << "setCurrentUserPlayerID " << id;
    if (const std::string former = getCurrentUserPlayerID(); !former.empty() && former != id) {
        globals().getTrackManager().logAssociate(FACEBOOK_QID_NETWORK_ID, id, tracking::SNUID_PLAYERID_SWAP,
                                                 {"", FACEBOOK_QID_NETWORK_ID, former, ""}, tracking::CLIENT, "", "",
                                                 "", "", TRACKING_PRIORITY);
    }
    {
        // Held for the assignment alone. The former id was read through the getter, which takes
        // the same mutex, so the lock must not span the whole method.
        const std::scoped_lock lock(mTextsMutex);
        mPlayerId = id;
    }
    globals().getStorage().store(PLAYER_ID_KEY, id, Storage::EXPIRES_AT_ONCE);
}

std::string AuthManager::getCurrentUserAnonQID() const {
    return sessionValue(Network::Anonymous, QPX_SESSION_MAP_QID_KEY);
}

std::string AuthManager::getAnonAccessToken() const {
    return sessionValue(Network::Anonymous, QPX_SESSION_MAP_ACCESS_TOKEN_KEY);
}

bool AuthManager::isFBAuthenticated() const {
    // Works on a copy of the session, so the lookup by key below cannot add an entry to the SDK's
    // own map.
    auto session = QPX::Kinloop::getSessionMap(Network::Facebook);
    return session.contains(QPX_SESSION_MAP_ACCESS_TOKEN_KEY) && !session[QPX_SESSION_MAP_QID_KEY].empty();
}

std::string AuthManager::getFBAuthStatus() const {
    return isFBAuthenticated() ? tracking::FB_AUTHED : tracking::FB_UNAUTHED;
}

std::string AuthManager::getCurrentUserFBID() const {
    return sessionValue(Network::Facebook, QPX_SESSION_MAP_USER_ID_KEY);
}

std::string AuthManager::getCurrentUserFBQID() const {
    return sessionValue(Network::Facebook, QPX_SESSION_MAP_QID_KEY);
}

std::string AuthManager::getFacebookAccessToken() const {
    // A session that has a token but no qid counts as not authenticated, so its token is withheld
    // here.
    return isFBAuthenticated() ? sessionValue(Network::Facebook, QPX_SESSION_MAP_ACCESS_TOKEN_KEY) : "";
}

std::string AuthManager::getCurrentUserFBName() const {
    if (!isFBAuthenticated()) return DEFAULT_FACEBOOK_USERNAME;

    const std::scoped_lock lock(mTextsMutex);
    // Loads the stored name on first use. The default name counts as not loaded, so storage is
    // asked again until a real name turns up.
    if (mFacebookName.empty() || mFacebookName == DEFAULT_FACEBOOK_USERNAME) {
        mFacebookName = globals().getStorage().getString(FACEBOOK_NAME_KEY);
    }
    return mFacebookName.empty() ? DEFAULT_FACEBOOK_USERNAME : mFacebookName;
}

void AuthManager::setCurrentUserFBName(const std::string& name) {
    const std::scoped_lock lock(mTextsMutex);
    mFacebookName = name;
    globals().getStorage().store(FACEBOOK_NAME_KEY, name, Storage::EXPIRES_AT_ONCE);
}

// Borrows the rule of Response, so that a bare status code is judged like a full answer.
bool AuthManager::checkStatusCode(int status) { return Response{.status = status}.succeeded(); }

// The social SDK's answers

void AuthManager::onConnectToSN(const std::string& qid, KinloopData* data) {
    // The SDK hands over general data. Anything that is not our own user data type is ignored,
    // here and in onError.
    const auto* ours = KinloopData::as<SendaroKinloopUserData>(data);
    if (!ours) return;

    const Network network = ours->getNetwork();
    if (network == Network::Anonymous) return setupAnonymousAuthOnMobile();
    ENGINE_ASSERT(network == Network::Facebook,
                  "NewAuth: Connected to unknown social network with ID " + std::to_string(static_cast<int>(network)));
    setupFacebookSessionOnMobile(qid, *ours);
}

void AuthManager::onError(int code, const std::string& message, KinloopData* data) {
    const auto* ours = KinloopData::as<SendaroKinloopUserData>(data);
    if (!ours) return;

    const Network network = ours->getNetwork();
    if (network == Network::Facebook) {
        LOG(Trace) << "NewAuth: error connecting on auth to FB, error code " << code;
        return onFacebookLoginFailure(code);
    }
    ENGINE_ASSERT(network == Network::Anonymous, "NewAuth: error connecting to unknown SN: " +
                                                     std::to_string(static_cast<int>(network)) + " " + message);
    LOG(Trace) << "NewAuth: error connecting on auth to SN, error code " << code;
    onAnonLoginFailure(message);
}

// The anonymous login

void AuthManager::loginToAnonymous() {
    // A steady clock keeps the logged duration right when the device's time is changed during the
    // login.
    mAnonLoginStartMilliseconds = TimeUtilities::getCurrentSteadyTimeInMilliseconds();
    // Set before the SDK is called, so that a signal arriving meanwhile cannot start a second
    // login. onAnonLoginEnd clears it.
    mIsAnonLoginInProgress = true;
    // The SDK receives a pointer to a member, so this object has to outlive the login.
    QPX::Kinloop::connectToSN(Network::Anonymous, appId(), {}, static_cast<KinloopData*>(&mAnonymousUserData));
}

void AuthManager::setupAnonymousAuthOnMobile() {
    LOG(Notable) << "anonAuthDuration="
                 << TimeUtilities::getCurrentSteadyTimeInMilliseconds() - mAnonLoginStartMilliseconds;
    // The login counts as in progress until the player id is settled. The continuation also runs
    // when the lookup fails, so this path ends in success either way.
    setupPlayerID([this] { onAnonLoginSuccess(); });
}

void AuthManager::onAnonLoginSuccess() {
    // Saves have to be resumed before saveBlob is called below.
    onAnonLoginEnd();
    LOG(FailedAction) << "NewAuth: AuthManager anon auth is initialized";
    globals().getInstallTrackerManager().logLoginToMervoAnonymous();
    mIsAuthenticationComplete = true;
    if (device().isOnline()) sendConnectTracking();
    globals().getBlobStorageManager().saveBlob();
    restoreFacebookSession();
    // Posted, not called directly, so listeners run on the UI thread.
    postSignal(mOnLoginSignal, FACEBOOK_LOGIN_SUCCESS_MSG);
    postSignal(mOnAnonLoginSignal, FACEBOOK_LOGIN_SUCCESS_MSG);
}

void AuthManager::onAnonLoginFailure(const std::string& message) {
    // The id comes first, or the saves that resume would go under an empty one.
    setCurrentUserPlayerID(getStoredUserPlayerID());
    onAnonLoginEnd();
    LOG(FailedAction) << "NewAuth: AuthManager init failed";
    // True only when an earlier login succeeded and this one was a repeat. A first login that
    // fails leaves the Facebook session alone.
    if (mIsAuthenticationComplete) restoreFacebookSession();
    postSignal(mOnAnonLoginSignal, message);
}

void AuthManager::onAnonLoginEnd() {
    globals().getBlobStorageManager().resumeSaves();
    // Repeated logins pass here again, but the exchange lets the bridge be initialized only the
    // first time.
    if (!std::exchange(mIsBridgeInitialized, true)) mAuthBridge.initialize();
    // Cleared last, so that a missing-authorization signal raised by the steps above does not
    // begin another login.
    mIsAnonLoginInProgress = false;
}

// The player id

void AuthManager::setupPlayerID(const Continuation& continuation) {
    // Cleared before the request goes out, so that saves attempted while it runs do not start
    // further lookups. A failed lookup or assignment sets it again.
    mIsPlayerIdSetupNeeded = false;
    // Set anew for each lookup, as the session token may have changed since the last one.
    authorize(*mPlayerIdClient, getSessionAccessToken());
    mPlayerIdClient->get({.networkIds = {getCurrentUserPrimaryQID()}, .appIds = {appId()}},
                         UIUtilities::onUiThread(this, &AuthManager::onPlayerIdLookedUp, continuation));
}

// Chooses among the id found by the service, the one stored on the device and the qid, and runs
// the continuation once on every path. With "7" found and "5" stored the player keeps "5"; with
// nothing stored they get "7". When the service knows no id, the qid becomes the player id,
// whatever is stored.
void AuthManager::onPlayerIdLookedUp(const Continuation& continuation, const Response& response) {
    const std::string qid = getCurrentUserPrimaryQID();
    const std::string stored = getStoredUserPlayerID();
    const auto found = response.succeeded() ? readPlayerId(response.body, qid) : std::nullopt;

    if (!found) {
        LOG(Trace) << "NewAuth: player id lookup failed, status code " << response.status;
        mIsPlayerIdSetupNeeded = true;
        // The next start looks for the saved game under the stored id.
        if (getCurrentUserPlayerID().empty()) setCurrentUserPlayerID(stored);
        return continuation();
    }
    if (!found->empty()) {
        setCurrentUserPlayerID(stored.empty() ? *found : stored);
        return continuation();
    }
    LOG(Trace) << "Newauth: empty player id, new player detected";
    // Takes effect before the service confirms, so the player has an id even if the assignment
    // fails.
    setCurrentUserPlayerID(qid);
    mPlayerIdClient->assign({.networkId = qid, .playerId = qid},
                            UIUtilities::onUiThread(this, &AuthManager::onPlayerIdAssigned, continuation));
}

// The new install is logged and the initial tokens are granted only once the service has accepted
// the id. After a failure the flag brings the player back through the lookup, which can assign
// again.
void AuthManager::onPlayerIdAssigned(const Continuation& continuation, const Response& response) {
    if (response.succeeded()) {
        globals().getInstallTrackerManager().logNewInstall();
        globals().getPaymentsManager().performInitialTokenGrantOnStartup();
    } else {
        LOG(Trace) << "NewAuth: player id assignment failed, status code " << response.status;
        mIsPlayerIdSetupNeeded = true;
    }
    continuation();
}

// Retries

bool AuthManager::shouldReattemptAuth() const {
    return mIsMainInitialized && !mIsAnonLoginInProgress &&
           (getCurrentUserAnonQID().empty() || getAnonAccessToken().empty());
}

void AuthManager::onNoAuthDetected() {
    // Offline nothing is started; the return of the network makes the same check.
    if (shouldReattemptAuth() && device().isOnline()) loginToAnonymous();
}

void AuthManager::onNetworkConnectionStatusChanged(bool isOnline) {
    if (isOnline) {
        if (shouldReattemptAuth()) loginToAnonymous();
        // Follows even when a login has just begun. Without a qid or token the install lookup ends
        // at once and no install is tracked.
        sendConnectTracking();
    }
    trackConnectionChange(isOnline);
}

void AuthManager::onBlobSaveAttempted() {
    if (!mIsPlayerIdSetupNeeded) return;
    // Without a player id this save reaches the device only, so the lookup that finds one sends it on.
    const bool hadPlayerId = !getCurrentUserPlayerID().empty();
    // The earlier state is captured before the lookup can change it. It also bounds the
    // repetition: if the lookup sets an id but the assignment fails, the save asked for here may
    // lead back to this method, which then finds an id present and asks for no further save.
    setupPlayerID([this, hadPlayerId] {
        if (!hadPlayerId && !getCurrentUserPlayerID().empty()) globals().getBlobStorageManager().saveBlob();
    });
}

// The install

int AuthManager::getCachedSecondsSinceInstall() const {
    // A stored time of 0 or less means no known install. With an install at 1000 and the clock at
    // 1600, the result is 600.
    const long installTime = globals().getStorage().getLong(INSTALL_TIME_KEY);
    return installTime > 0 ? static_cast<int>(TimeUtilities::getCurrentTime() - installTime) : UNKNOWN_INSTALL_AGE;
}

void AuthManager::getSecondsSinceInstall(InstallAgeCallback callback) {
    // A cached age of 0 is not passed on, because sendConnectTracking takes 0 as the sign of a new
    // install. The callback may run at once, here or when the session is incomplete, or later on
    // the UI thread.
    if (const int cached = getCachedSecondsSinceInstall(); cached > 0) return callback(cached);

    const std::string qid = getCurrentUserPrimaryQID();
    const std::string token = getSessionAccessToken();
    if (qid.empty() || token.empty()) return callback(UNKNOWN_INSTALL_AGE);

    authorize(*mUserDataClient, token);
    mUserDataClient->getInstall({.qid = qid, .snid = ANONYMOUS_NETWORK_ID, .appId = appId()},
                                UIUtilities::onUiThread(this, &AuthManager::onInstallLookedUp, std::move(callback)));
}

void AuthManager::onInstallLookedUp(const InstallAgeCallback& callback, const Response& response) {
    LOG(Info) << "UserData::getInstall response=" << response.body;
    if (!response.succeeded()) return callback(UNKNOWN_INSTALL_AGE);
    // The plain text "false" means that no install is on record, so one is recorded now and the
    // callback passes on to onInstallRecorded.
    if (response.body == "false") {
        mUserDataClient->setInstall({.qid = getCurrentUserPrimaryQID(), .snid = ANONYMOUS_NETWORK_ID, .appId = appId()},
                                    UIUtilities::onUiThread(this, &AuthManager::onInstallRecorded, callback));
        return;
    }

    const Json::Value answer = JsonUtilities::parseOrNull(response.body);
    const std::string date = JsonUtilities::text(JsonUtilities::member(answer, "-2"), "-1");
    const long installTime = mAuthBridge.parseInstallTime(date);
    if (installTime <= 0) return callback(UNKNOWN_INSTALL_AGE);

    // Stored without expiry, so later calls can work out the age without asking the service.
    globals().getStorage().store(INSTALL_TIME_KEY, installTime, Storage::NEVER_EXPIRES);
    const long age = TimeUtilities::getCurrentTime() - installTime;
    LOG(Info) << "UserData installDate=" << date << ", parsedInstallTime=" << installTime
              << ", secondsSinceInstall=" << age;
    callback(age);
}

void AuthManager::onInstallRecorded(const InstallAgeCallback& callback, const Response& response) {
    LOG(Info) << "UserData::setInstall response=" << response.body;
    // Both a good status and the exact body "true" are needed to report an age of 0. No time is
    // stored here; a later call fetches the recorded date and caches it.
    callback(response.succeeded() && response.body == "true" ? 0 : UNKNOWN_INSTALL_AGE);
}

void AuthManager::sendConnectTracking() {
    UIUtilities::runOnUiThread(this, [] { globals().getInstallTrackerManager().trackInstallForXPromo(); });
    getSecondsSinceInstall([this](long seconds) {
        // An age of 0 reports the install; any other answer, including an unknown age, sends
        // nothing more.
        if (seconds == 0) sendInstallTracking();
    });
}

void AuthManager::sendInstallTracking() {
    TrackManager& tracker = globals().getTrackManager();
    tracker.logAssociate(tracking::SNUID_QID_ASSIGN,
                         {device().advertisingID(), ANONYMOUS_NETWORK_ID, "0", device().deviceID()}, tracking::CLIENT,
                         "", "", "", "", ANONYMOUS_NETWORK_ID, getCurrentUserAnonQID(), TRACKING_PRIORITY);
    tracker.logInstall("", TRACKING_PRIORITY);
    trackDeviceMapping(ANONYMOUS_NETWORK_ID, {});
}

void AuthManager::trackDeviceMapping(const char* network, const std::vector<std::string>& otherIdentity) const {
    // The device id always comes first, followed by whatever identity the caller adds. For an
    // anonymous install that list is empty.
    std::vector<std::string> values{device().deviceID()};
    values.insert(values.end(), otherIdentity.begin(), otherIdentity.end());
    globals().getTrackManager().logAssociate(network, getCurrentUserPlayerID(), tracking::SNUID_DEVICE_MAPPING, values,
                                             device().devicePlatform(), "", "", device().appVersionWithBuildNumber(),
                                             device().OSVersion(), TRACKING_PRIORITY);
}

// The saved game

void AuthManager::registerSerializedMembers() {
    registerMember<&AuthManager::mFacebookQidLock>(QID_LOCK_MEMBER);
    // Saved with the game, so that a failed lookup or assignment is still retried after a restart.
    registerMember<&AuthManager::mIsPlayerIdSetupNeeded>("PidSetupNeeded");
}

// Takes over only the Facebook lock from the other saved game. An empty or absent lock there keeps
// ours, and the other game's flag for player id setup is ignored. Without a record for this object
// nothing is changed or saved.
void AuthManager::mergeIn(const Json::Value& blob) {
    const Json::Value& record = JsonUtilities::member(blob, BLOB_KEY);
    if (record.isNull()) return;

    if (std::string lock = JsonUtilities::text(record, QID_LOCK_MEMBER); !lock.empty()) {
        mFacebookQidLock = std::move(lock);
    }
    globals().getBlobStorageManager().saveBlob();
}

}  // namespace engine
