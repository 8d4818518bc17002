/*
 * Keeps the registered records, a copy on the device and the server's copy of the saved game in
 * step. Records register during LoadLocalBlob and are filled from the device's copy; Main then
 * starts the first fetch. Server copies come with a token, the cas: a save sends the last one
 * stored, and when it is refused the server's copy is fetched, merged and the save sent again.
 * `saveBlob` gathers requests into one scheduled save, and `mIsServerSaveInFlight` marks one that
 * still awaits its outcome. Sync state changes are announced on the UI thread.
 */
#include "engine/globals/blobStorageManager/BlobStorageManager.h"

#include <utility>

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/blobConflictManager/BlobMetadataManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/net/Storage.h"
#include "stage/core/Settings.h"

namespace engine {

/// A save that has been sent to the server.
struct BlobStorageManager::Save {
    // The player at the time of sending. The answer is looked up, and its token stored, under this
    // id even if the account has changed since.
    std::string playerId;
    // The token that was sent. `onRepairFetched` compares it with the stored one to learn whether
    // the fetch brought a newer one.
    std::string cas;
    Listeners listeners;
};

// The outcome handed to a fetch's completion. `text` holds the blob after a success, and otherwise
// what is known of the failure, which may be nothing.
struct BlobStorageManager::FetchResult {
    bool succeeded = false;
    std::string text;
    bool wasRefused = false;  ///< The server gave a failure status, even if the device's copy then stood in.
};

struct BlobStorageManager::Fetch {
    std::string playerId;
    bool mergeOnMismatch = false;
    bool fallBackToLocal = false;
    std::function<void(const FetchResult&)> completion;
    // Filled in by `startFetch`, not by callers.
    std::string casAtStart{};
};

namespace {

using QPX::Net::Response;

constexpr char BLOB_NAME[] = "userblob";
constexpr int STATUS_BAD_REQUEST = 400;
/// The storage service's code for a failure of its own. Any other code says that the player has no blob.
constexpr char SERVICE_FAILURE_CODE[] = "0.1";
constexpr char EMPTY_BLOB[] = "{}";
constexpr char NO_AUTHORIZATION[] = "invalid authorization token";

constexpr char BLOB_KEY_PREFIX[] = "userBlob_";
constexpr char CAS_KEY_PREFIX[] = "cas_";
constexpr char MOST_RECENT_BLOB_KEY[] = "mostRecentUserBlobKey";
constexpr char FETCH_START_KEY[] = "userBlobFetchStartTimeStamp";
constexpr int LOCAL_TIME_TO_LIVE = TimeUtilities::SECONDS_PER_HOUR;
constexpr int FETCH_TIMING_PRIORITY = 100;

Storage& storage() { return globals().getStorage(); }
BridgeDeviceInfoManager& device() { return globals().getDeviceInfoManager(); }

std::string currentPlayerId() { return globals().getAuthManager().getCurrentUserPlayerID(); }
std::string storedPlayerId() { return globals().getAuthManager().getStoredUserPlayerID(); }

/// Null without a session, and for a player who has no id yet.
QPX::Net::Storage* storageServiceFor(const std::string& playerId) {
    auto* const service = globals().getCacheManager().getCache<NetClientCache>().get<QPX::Net::Storage>(
        NetClientCache::AuthorizationType::SessionToken);
    if (!service || playerId.empty()) return nullptr;
    service->setHeader("network-id", AuthManager::ANONYMOUS_NETWORK_ID);
    return service;
}

/// What an answer of the storage service says about one player; null when it says nothing.
Json::Value entryOf(const Response& response, const std::string& playerId) {
    const Json::Value root = JsonUtilities::parseOrNull(response.body);
    // The service nests its answer by blob name and player, so for player 42 the entry is at data,
    // userblob, 42.
    const Json::Value& entry = JsonUtilities::find(root, {"data", BLOB_NAME, playerId});
    return entry.isObject() ? entry : Json::Value();
}

/// Empty when the entry has no usable token.
std::string casOf(const Json::Value& entry) {
    return JsonUtilities::asText(JsonUtilities::find(entry, {"data", "cas"}));
}

bool isCasMismatch(const Response& response, const Json::Value& entry) {
    // The entry is an object or null here, as `entryOf` lets nothing else through, and JsonCpp
    // allows a lookup by name on both. Status 400 alone is not enough: other bad requests must not
    // start a repair.
    const Json::Value& errors = entry["error_data"];
    return response.status == STATUS_BAD_REQUEST && errors.isObject() && errors.isMember("save");
}

void logHeaders(const char* label, const Response& response) {
    for (const auto& [name, value] : response.headers) LOG(FailedAction) << label << name << ": " << value;
}

void trackMissingPlayerId(const char* operation, const std::string& key) {
    globals().getTrackManager().logCount(tracking::PERFORMANCE, "blob_mismatch", operation, key,
                                         device().appVersionWithBuildNumber());
}

void trackFetchTime(bool succeeded) {
    const auto elapsed = TimeUtilities::getCurrentSteadyTimeInMilliseconds() - storage().getLongLong(FETCH_START_KEY);
    globals().getTrackManager().logCount(tracking::PERFORMANCE, tracking::LOAD_TIME, tracking::LOAD_BLOB,
                                         tracking::TOTAL_TIME, succeeded ? tracking::SUCCESS : tracking::FAILURE,
                                         device().appVersionWithBuildNumber(), std::to_string(elapsed), "",
                                         FETCH_TIMING_PRIORITY);
}

// Takes its arguments by value and moves them into the lambda, because the task can run after the
// caller's own variables are gone.
void answer(std::vector<BlobStorageManager::Listener> listeners, bool succeeded, std::string text) {
    UIUtilities::runOnUiThread([listeners = std::move(listeners), succeeded, text = std::move(text)] {
        for (const auto& listener : listeners) {
            invokeIfWanted(listener, succeeded ? RESULT_SUCCESS : RESULT_FAILURE, text);
        }
    });
}

}  // namespace

// Start-up and the records

void BlobStorageManager::setupInitializationPhases(InitializationManagerComponent* component) {
    // The first phase needs only the device. Main names the conflict manager as a dependency
    // because the first fetch may have to merge, and that manager would merely park a blob that
    // came before it was ready.
    registerPhase(component, initializationPhases::LoadLocalBlob, &BlobStorageManager::initializeLoadLocalBlob);
    registerPhase(component, initializationPhases::Main, &BlobStorageManager::initializeMain,
                  globals().getAuthManager(), globals().getBlobConflictManager(), globals().getApplicationManager());
}

void BlobStorageManager::initializeLoadLocalBlob() {
    // Missing or damaged text becomes a null value, in which no key is found, so the records keep
    // their defaults.
    mLoadedBlob = JsonUtilities::parseObject(getLocalBlob()).value_or(Json::Value());
    // `getLocalBlob` may have fallen back to a copy under another key. The stored player's token
    // says nothing about that copy, so it has to go.
    const bool hasOwnCopy = !storage().getString(BLOB_KEY_PREFIX + storedPlayerId()).empty();
    if (mLoadedBlob.isNull() || !hasOwnCopy) forgetLocalCas();

    // Serves the records that registered before this phase ran. Later ones are filled by
    // `registerSerializedObject` from the same `mLoadedBlob`.
    for (const auto& [key, record] : mRegisteredObjectsMap) {
        if (record) assignFromLoadedBlob(key, *record);
    }
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void BlobStorageManager::initializeMain() {
    // The phase completes without waiting for the server's answer, so the game can start on the
    // device's copy.
    getBlob(currentPlayerId(), Listener(), /*mergeOnMismatch=*/true, /*syncing=*/true, /*fallBackToLocal=*/true);
    completeInitializationForPhase(initializationPhases::Main);

    device().getNetworkConnectionStatusChangedSignal().connect<&BlobStorageManager::onNetworkStatusChanged>(this);
    globals()
        .getApplicationManager()
        .getApplicationBecomeActiveSignal()
        .connect<&BlobStorageManager::onApplicationBecomeActive>(this);
}

void BlobStorageManager::onApplicationBecomeActive() {
    // Coming back to the foreground fetches again, to merge what another device may have saved
    // meanwhile. It is skipped during a Facebook login, which can change the player.
    if (!globals().getAuthManager().isAttemptingFBAuth()) getBlob(Listener());
}

void BlobStorageManager::registerSerializedObject(const std::string& key, Serialized* record) {
    ENGINE_ASSERT(mRegisteredObjectsMap.count(key) == 0, "Assigning to key more than once");
    ENGINE_ASSERT(!hasStartedInitializingForPhase(static_cast<int>(initializationPhases::Main)),
                  "registerSerializedObject must be called during the LoadLocalBlob initialization phase.");
    LOG(Trace) << "[BlobStorageManager] registerSerializedObject " << key;

    // A key that the loaded blob lacks is normal, for instance for a new record, so it is only
    // traced.
    if (!assignFromLoadedBlob(key, *record)) {
        LOG(Trace) << "[BlobStorageManager] not able to assign serialized object for key " << key;
    }
    mRegisteredObjectsMap.emplace(key, record);
}

bool BlobStorageManager::assignFromLoadedBlob(const std::string& key, Serialized& record) {
    if (!mLoadedBlob.isMember(key)) return false;
    // A partly damaged record still counts as assigned and gives true; the loss shows only in the
    // dropped token.
    if (!record.tryAssignSerializedMembers(mLoadedBlob[key])) forgetLocalCas();
    return true;
}

// Builds the blob from the live records alone. A key in `mLoadedBlob` for which no record is
// registered is not carried over into the next save.
std::string BlobStorageManager::serializeRecords() const {
    Json::Value blob(Json::objectValue);
    for (const auto& [key, record] : mRegisteredObjectsMap) {
        if (record) blob[key] = record->membersToJson();
    }
    return JsonUtilities::write(blob);
}

void BlobStorageManager::deleteBlob(Listener listener) {
    // Dropped first, so that the old values can't be assigned to a record any more.
    mLoadedBlob = Json::Value();
    for (const auto& [key, record] : mRegisteredObjectsMap) {
        // Records that are not `IResettable` keep their values and are saved with them.
        if (auto* const resettable = dynamic_cast<IResettable*>(record.get())) resettable->reset();
    }
    saveBlob(std::move(listener));
}

// The device's copies

void BlobStorageManager::storeLocalBlob(const std::string& blob) {
    // An empty text reads back as no copy at all, so it must not replace a good one.
    if (blob.empty()) return;

    // Until login has named the player, write where the next launch will read.
    const std::string playerId = currentPlayerId();
    const std::string key = BLOB_KEY_PREFIX + (playerId.empty() ? storedPlayerId() : playerId);
    if (playerId.empty()) trackMissingPlayerId("storeLocalBlob", key);

    // The copy first: a process killed in between must not leave a pointer to nothing.
    storage().store(key, blob, LOCAL_TIME_TO_LIVE);
    // Holds the key, not the blob. After a save for player 42 it reads userBlob_42, which lets
    // `getLocalBlob` find the copy even when the stored id is missing or different.
    storage().store(MOST_RECENT_BLOB_KEY, key, LOCAL_TIME_TO_LIVE);
}

std::string BlobStorageManager::getLocalBlob() const {
    const std::string playerId = storedPlayerId();
    const std::string key = BLOB_KEY_PREFIX + playerId;
    if (playerId.empty()) trackMissingPlayerId("getLocalBlob", key);

    // Looks under the stored player first, then follows the most recent key, which takes two
    // reads: one for the key and one for the blob.
    std::string blob = storage().getString(key);
    return blob.empty() ? storage().getString(storage().getString(MOST_RECENT_BLOB_KEY)) : blob;
}

void BlobStorageManager::getBlobLocal(const Completion& completion) const {
    const std::string blob = getLocalBlob();
    // Runs before this method returns, on the caller's thread.
    completion(!blob.empty(), blob);
}

void BlobStorageManager::storeLocalCas(const std::string& cas, const std::string& playerId) {
    // An answer without a token leaves the earlier one in place.
    if (cas.empty()) return;
    storage().store(CAS_KEY_PREFIX + (playerId.empty() ? currentPlayerId() : playerId), cas, LOCAL_TIME_TO_LIVE);
}

std::string BlobStorageManager::getLocalCas(const std::string& playerId) const {
    return storage().getString(CAS_KEY_PREFIX + playerId);
}

// A token vouches that the records hold all that the server's copy does. When the device's copy is lost or damaged
// they don't, and without the token the server's copy is merged in before anything can overwrite it.
void BlobStorageManager::forgetLocalCas() { storage().remove(CAS_KEY_PREFIX + storedPlayerId()); }

// Saving

void BlobStorageManager::saveBlob(Listener listener, bool isProgression) {
    // Before Main, records may still be registering, and a save would write a blob without them
    // over the full copy. The request is dropped, not queued.
    if (!hasStartedInitializingForPhase(initializationPhases::Main)) return;
    mIsProgressionSaveRequested |= isProgression;
    if (!listener.expired()) mPendingListeners.push_back(std::move(listener));

    // The flag is raised even while saves are halted, which is how `resumeSaves` knows that one is
    // owed. Three calls before the task runs give one task and one save, with all three listeners
    // waiting in `mPendingListeners`.
    if (std::exchange(mIsSaveScheduled, true) || mAreSavesHalted) return;
    // `deviceOnly` is settled now, not when the task runs. A second upload beside one under way
    // would carry the same token, and the server would refuse whichever came later.
    UIUtilities::runOnUiThread(this, [this, deviceOnly = mIsServerSaveInFlight] {
        // Resuming may have performed this save meanwhile.
        if (mIsSaveScheduled) saveBlobInternal(deviceOnly);
    });
}

void BlobStorageManager::resumeSaves() {
    // The halt is lifted first, because `saveBlobInternal` gives up while it is set. The save runs
    // at once rather than through a new task.
    if (std::exchange(mAreSavesHalted, false) && mIsSaveScheduled) saveBlobInternal(/*deviceOnly=*/false);
}

void BlobStorageManager::saveBlobInternal(bool deviceOnly) {
    mSaveAttemptedSignal();
    // Checked after the signal because a handler may halt saves. `mIsSaveScheduled` is still true
    // at this point, so the save is kept for `resumeSaves`.
    if (mAreSavesHalted) return;

    mIsSaveScheduled = false;
    // Only an answer from the server ends `Syncing`, so never begin it when none is to come.
    if (!deviceOnly || mIsServerSaveInFlight) changeSyncState(SyncState::Syncing);
    saveRawBlob(serializeRecords(), std::exchange(mPendingListeners, {}), deviceOnly);
}

void BlobStorageManager::saveRawBlob(const std::string& blob, const Listeners& listeners, bool deviceOnly) {
    // The request becomes pending with the first save that includes it, and stays so until a clear
    // is requested.
    mIsProgressionSyncPending |= std::exchange(mIsProgressionSaveRequested, false);
    // Written ahead of the upload, so progress survives on the device even if the server never
    // answers.
    storeLocalBlob(blob);
    if (deviceOnly) return;

    // Raised before the service is looked up, since `finishSave` lowers it again when there is
    // none. It stays up through a repair.
    mIsServerSaveInFlight = true;
    const std::string playerId = currentPlayerId();
    // Travels with the request, so the answer is handled for this player and token whatever is
    // stored by then.
    const Save save{playerId, getLocalCas(playerId), listeners};
    if (const auto* const service = storageServiceFor(playerId)) {
        service->savePrivateBlob(stage::Settings::get("appId"), BLOB_NAME, playerId,
                                 {.cas = save.cas, .createOnNull = "true", .value = blob},
                                 UIUtilities::onUiThread(this, &BlobStorageManager::onSaveAnswered, save));
    } else {
        finishSave(listeners, false, NO_AUTHORIZATION);
    }
}

void BlobStorageManager::onSaveAnswered(const Save& save, const Response& response) {
    CrittercismManager::leaveBreadcrumb("BlobStorageManager starting savePrivateBlob callback");
    LOG(Info) << "[BlobStorageManager] savePrivateBlob response=" << response.body;

    const Json::Value entry = entryOf(response, save.playerId);
    // A success status without a token is treated as a failure: the next save would have nothing
    // valid to send.
    if (const std::string cas = casOf(entry); response.succeeded() && !cas.empty()) {
        storeLocalCas(cas, save.playerId);
        finishSave(save.listeners, true, tracking::SUCCESS);
    } else if (isCasMismatch(response, entry)) {
        repairCasMismatch(save);
    } else {
        // Failing offline is expected and logged quietly; the same failure online is logged as
        // serious.
        const logging::Level level = device().isOfflineAnswer(response.status) ? logging::Info : logging::Fatal;
        if (entry.isNull()) {
            LOG_AT(level) << "[BlobStorageManager] savePrivateBlob brought no valid data";
        } else if (response.succeeded()) {
            LOG(Fatal) << "savePrivateBlob response was missing a cas value";
        }
        LOG_AT(level) << "[BlobStorageManager] could not save blob for playerId=" << save.playerId << "(status "
                      << response.status << "), result=" << response.body;
        logHeaders("header: ", response);
        finishSave(save.listeners, false, response.body);
    }
    CrittercismManager::leaveBreadcrumb("BlobStorageManager finished savePrivateBlob callback");
}

void BlobStorageManager::repairCasMismatch(const Save& save) {
    LOG(FailedAction) << "[BlobStorageManager] There was a cas mismatch while attempting to update user blob";
    // `fallBackToLocal` stays off. The device's copy standing in would look like a success
    // although nothing had been merged.
    startFetch({.playerId = save.playerId,
                .mergeOnMismatch = true,
                .completion = std::bind_front(&BlobStorageManager::onRepairFetched, this, save)});
}

// Ends the repair after a mismatch. Say the save went out with token A and the server holds B: the
// fetch merges the server's copy and stores B, so the tokens differ and the save goes out again.
// If the account was changed meanwhile, the fetch stores no token, A is still there, and the save
// ends as failed.
void BlobStorageManager::onRepairFetched(const Save& save, const FetchResult& result) {
    // Sending the refused token again would only be refused again, without end.
    if (!result.succeeded || getLocalCas(save.playerId) == save.cas) {
        finishSave(save.listeners, false, result.text);
    } else if (mAreSavesHalted) {
        // Puts the save back as though it had just been requested, listeners included, for
        // `resumeSaves` to send.
        mIsServerSaveInFlight = false;
        mIsSaveScheduled = true;
        mPendingListeners.insert(mPendingListeners.end(), save.listeners.begin(), save.listeners.end());
    } else {
        // Serialized afresh, because the merge has changed the records since the first attempt.
        saveRawBlob(serializeRecords(), save.listeners, /*deviceOnly=*/false);
    }
}

void BlobStorageManager::finishSave(const Listeners& listeners, bool succeeded, const std::string& text) {
    // Lowered before the listeners are answered, so a save that one of them requests may go to the
    // server.
    mIsServerSaveInFlight = false;
    answer(listeners, succeeded, text);
    onSyncComplete(succeeded);
}

// Fetching

void BlobStorageManager::getBlob(Listener listener) {
    // With `syncing` off the fetch leaves the sync state alone, so a refresh in the background is
    // not shown as a sync.
    getBlob(currentPlayerId(), std::move(listener), /*mergeOnMismatch=*/true, /*syncing=*/false,
            /*fallBackToLocal=*/true);
}

void BlobStorageManager::getBlob(const std::string& playerId, Listener listener, bool mergeOnMismatch, bool syncing,
                                 bool fallBackToLocal) {
    if (syncing) {
        changeSyncState(SyncState::Syncing);
        mIsProgressionSyncPending = true;
    }
    startFetch({playerId, mergeOnMismatch, fallBackToLocal, [this, listener, syncing](const FetchResult& result) {
                    answer({listener}, result.succeeded, result.text);
                    // When the device's copy stands in for a refused answer, the listener gets a
                    // success but the sync counts as failed.
                    if (syncing) onSyncComplete(result.succeeded && !result.wasRefused);
                }});
}

void BlobStorageManager::getBlob(const std::string& playerId, Completion completion, bool mergeOnMismatch,
                                 bool fallBackToLocal) {
    // Unlike a listener, the completion is called directly and not through `answer`.
    startFetch(
        {playerId, mergeOnMismatch, fallBackToLocal, [completion = std::move(completion)](const FetchResult& result) {
             completion(result.succeeded, result.text);
         }});
}

void BlobStorageManager::startFetch(Fetch fetch) {
    // Read back by `trackFetchTime`. The steady clock keeps a change of the device's time out of
    // the measurement.
    storage().store(FETCH_START_KEY, TimeUtilities::getCurrentSteadyTimeInMilliseconds(), Storage::NEVER_EXPIRES);
    const auto* const service = storageServiceFor(fetch.playerId);
    if (!service) {
        // Without a service the completion runs before `startFetch` returns, so callers must have
        // their own state ready first.
        fetch.completion(fetch.fallBackToLocal ? fallBackToLocalBlob(NO_AUTHORIZATION)
                                               : FetchResult{false, NO_AUTHORIZATION});
        return;
    }
    // Read before the request goes out, as a save that finishes during the fetch replaces the
    // stored token.
    fetch.casAtStart = getLocalCas(fetch.playerId);
    service->getPrivateBlob(stage::Settings::get("appId"), BLOB_NAME, fetch.playerId, /*casOnly=*/"",
                            UIUtilities::onUiThread(this, &BlobStorageManager::onFetchAnswered, fetch));
}

// Sorts the answer into four cases: unusable, a good blob, a refusal that the device's copy may
// cover, and a refusal passed on. The unusable case is tested first, so the others can rely on an
// entry, and the good one on a text blob and a token.
void BlobStorageManager::onFetchAnswered(const Fetch& fetch, const Response& response) {
    const Json::Value entry = entryOf(response, fetch.playerId);
    const Json::Value& blob = JsonUtilities::find(entry, {"data", "blob"});
    const std::string cas = casOf(entry);

    if (entry.isNull() || (response.succeeded() && (!blob.isString() || cas.empty()))) {
        // Offline the request was never sent, and the player knows why.
        const logging::Level level = device().isOfflineAnswer(response.status) ? logging::Info : logging::Fatal;
        LOG_AT(level) << "[BlobStorageManager] Blob get succeeded but no valid data attached (pid " << fetch.playerId
                      << "status " << response.status << "), result=" << response.body;
        logHeaders("header on invalid response: ", response);
        LOG(Trace) << "failed to parse JSON on blob get";
        fetch.completion({false, response.body});
    } else if (response.succeeded()) {
        trackFetchTime(true);
        fetch.completion(acceptServerBlob(fetch, blob.asString(), cas));
    } else if (fetch.fallBackToLocal) {
        trackFetchTime(false);
        FetchResult result = fallBackToLocalBlob(response.body);
        // Set even when the device had a copy, so that `getBlob` can tell this result from a real
        // answer.
        result.wasRefused = true;
        fetch.completion(result);
    } else {
        // A player without a blob is a valid answer and yields a success with an empty object;
        // only the service's own failure is reported as one.
        const bool hasNoBlob = JsonUtilities::text(entry, "status_code") != SERVICE_FAILURE_CODE;
        trackFetchTime(hasNoBlob);
        fetch.completion({hasNoBlob, hasNoBlob ? EMPTY_BLOB : ""});
    }
}

BlobStorageManager::FetchResult BlobStorageManager::acceptServerBlob(const Fetch& fetch, const std::string& blob,
                                                                     const std::string& cas) {
    // The stored tokens and records can only be compared for the current player. Suppose the fetch
    // began with token A and a save has since stored B: an answer with A equals `casAtStart`, so
    // the device's copy is returned and nothing is merged. An answer with C matches neither and is
    // a real change from elsewhere.
    const bool isCurrentPlayer = fetch.playerId == currentPlayerId();

    // A save may have overtaken this fetch. What it then brings is our own older copy, and must not undo the save.
    if (isCurrentPlayer && (cas == getLocalCas(fetch.playerId) || cas == fetch.casAtStart)) {
        std::string localBlob = getLocalBlob();
        if (!localBlob.empty()) return {true, std::move(localBlob)};
        LOG(Fatal) << "[BlobStorageManager] Attempting to use the stored blob on startup but it was nil!";
        // The tokens match but the device has no copy to offer, so the server's is the best one
        // left.
        return {true, blob};
    }

    if (fetch.mergeOnMismatch) {
        // Not merged, so not vouched for: the account was changed while this fetch was under way.
        if (!isCurrentPlayer) return {true, blob};
        mergeServerBlob(blob);
    }
    storeLocalCas(cas, fetch.playerId);
    return {true, blob};
}

void BlobStorageManager::mergeServerBlob(const std::string& blob) {
    LOG(FailedAction) << "[BlobStorageManager] CAS Mismatch"
                      << (isFullyInitialized() ? ". Will MergeBlobs"
                                               : " during BlobStorageManager initialization. Will merge blobs.");
    globals().getBlobConflictManager().syncWithCASMismatchBlob(blob);
    // Must follow the sync, which compares edit times with the previous update. With an update at
    // 400, an edit at 500 and the clock at 600, marking first would make the edit look old and
    // merge where it should replace.
    globals().getBlobMetadataManager().markLastBlobUpdateTimestamp();

    // The new token is stored next, and must never reach the device ahead of what it vouches for.
    storeLocalBlob(serializeRecords());
}

BlobStorageManager::FetchResult BlobStorageManager::fallBackToLocalBlob(const std::string& failureText) const {
    std::string blob = getLocalBlob();
    return blob.empty() ? FetchResult{false, failureText} : FetchResult{true, std::move(blob)};
}

// The sync state

void BlobStorageManager::changeSyncState(SyncState state) {
    // Set at once, while the signal follows on the UI thread with its own copy of the state.
    // Handlers thus hear of each change even if the member has moved on.
    mSyncState = state;
    UIUtilities::runOnUiThread(this, [this, state] {
        mSyncStateChangeSignal(state);
        // Lowered only after the signal, so the pending flag still holds while the handlers run.
        if (std::exchange(mIsProgressionClearRequested, false)) mIsProgressionSyncPending = false;
    });
}

void BlobStorageManager::onSyncComplete(bool succeeded) {
    // A failed sync leaves progress owed, to be taken up again when the network returns.
    mIsProgressionSyncOwed |= mIsProgressionSyncPending && !succeeded;
    if (device().isOnline()) {
        changeSyncState(succeeded ? SyncState::Synced : SyncState::SyncFailed);
    } else {
        // Being offline takes precedence over the result, even a success.
        changeSyncState(SyncState::Offline);
    }
}

void BlobStorageManager::onNetworkStatusChanged(bool isOnline) {
    if (!isOnline) {
        changeSyncState(SyncState::Offline);
        // Progress still pending when the connection drops is remembered as owed.
        mIsProgressionSyncOwed |= mIsProgressionSyncPending;
        return;
    }
    mIsProgressionSyncPending |= mIsProgressionSyncOwed;
    // Other states are left alone: a sync under way is ended by its own answer. From `Offline`,
    // owed progress leads to `SyncFailed`, as it has not reached the server, and otherwise to
    // `Online`.
    if (mSyncState == SyncState::Offline) {
        changeSyncState(mIsProgressionSyncPending ? SyncState::SyncFailed : SyncState::Online);
    }
}

}  // namespace engine
