#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "engine/utilities/WeakPtr.h"

namespace QPX::Net {
struct Response;
}

namespace engine {

class Serialized;

/// Keeps the saved game, the blob: one JSON object with a member for each registered record, on the device and on the
/// server. A compare-and-swap (CAS) token tells whether the server's copy has changed behind this device's back.
class BlobStorageManager : public BaseGlobal {
public:
    enum class SyncState { Synced = 0, SyncFailed = 1, Online = 2, Syncing = 3, Offline = 4 };

    /// Answered on the game thread, in a later frame.
    using Listener = std::weak_ptr<ResultDelegate>;
    using Completion = std::function<void(bool succeeded, const std::string& text)>;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// Only in the LoadLocalBlob phase. The record, which stays its caller's, is filled from the device's copy.
    void registerSerializedObject(const std::string& key, Serialized* record);

    /// The requests of one frame become one save; those before the Main phase are ignored. While an earlier save is on
    /// its way to the server, this one reaches the device only and `listener` gets no answer.
    void saveBlob(Listener listener = {}, bool isProgression = false);
    /// Resets every record, and saves that.
    void deleteBlob(Listener listener = {});

    /// While halted, requests collect; resuming performs them as one save.
    void haltSaves() { mAreSavesHalted = true; }
    void resumeSaves();

    /// Fetches the current player's blob, and merges it in if another device has changed it.
    void getBlob(Listener listener);
    /// `syncing` shows the fetch in the sync state. Without `fallBackToLocal`, a player who has no blob gets "{}".
    void getBlob(const std::string& playerId, Listener listener, bool mergeOnMismatch, bool syncing,
                 bool fallBackToLocal);
    void getBlob(const std::string& playerId, Completion completion, bool mergeOnMismatch, bool fallBackToLocal);
    void getBlobLocal(const Completion& completion) const;

    void storeLocalBlob(const std::string& blob);
    std::string getLocalBlob() const;
    /// An empty `playerId` means the current player.
    void storeLocalCas(const std::string& cas, const std::string& playerId);
    std::string getLocalCas(const std::string& playerId) const;

    SyncState getCurrentSyncState() const { return mSyncState; }
    /// Whether the sync under way carries level progress, which is all that some screens show.
    bool isProgressionSyncPending() const { return mIsProgressionSyncPending; }
    /// Takes effect once every listener has heard the state that is being signalled.
    void clearProgressionSync() { mIsProgressionClearRequested = true; }

    const SignalDispatcher<>& getSaveAttemptedSignal() const { return mSaveAttemptedSignal; }
    const SignalDispatcher<SyncState>& getSyncStateChangeSignal() const { return mSyncStateChangeSignal; }

private:
    using Listeners = std::vector<Listener>;
    struct Save;
    struct Fetch;
    struct FetchResult;

    void initializeLoadLocalBlob();
    void initializeMain();
    void onApplicationBecomeActive();

    bool assignFromLoadedBlob(const std::string& key, Serialized& record);
    void forgetLocalCas();
    std::string serializeRecords() const;

    void saveBlobInternal(bool deviceOnly);
    void saveRawBlob(const std::string& blob, const Listeners& listeners, bool deviceOnly);
    void onSaveAnswered(const Save& save, const QPX::Net::Response& response);
    void repairCasMismatch(const Save& save);
    void onRepairFetched(const Save& save, const FetchResult& result);
    void finishSave(const Listeners& listeners, bool succeeded, const std::string& text);

    void startFetch(Fetch fetch);
    void onFetchAnswered(const Fetch& fetch, const QPX::Net::Response& response);
    FetchResult acceptServerBlob(const Fetch& fetch, const std::string& blob, const std::string& cas);
    void mergeServerBlob(const std::string& blob);
    FetchResult fallBackToLocalBlob(const std::string& failureText) const;

    void changeSyncState(SyncState state);
    void onSyncComplete(bool succeeded);
    void onNetworkStatusChanged(bool isOnline);

    std::map<std::string, WeakPtr<Serialized>> mRegisteredObjectsMap;
    Json::Value mLoadedBlob;  ///< The device's copy as of launch, for the records that register after it was read.

    Listeners mPendingListeners;
    bool mIsSaveScheduled = false;
    bool mIsServerSaveInFlight = false;  ///< Stays set through the repair of a refused save.
    bool mAreSavesHalted = false;

    SyncState mSyncState = SyncState::Offline;
    bool mIsProgressionSaveRequested = false;
    bool mIsProgressionSyncPending = false;
    bool mIsProgressionSyncOwed = false;  ///< Progress once failed to reach the server. Never cleared.
    bool mIsProgressionClearRequested = false;

    SignalDispatcher<> mSaveAttemptedSignal;
    SignalDispatcher<SyncState> mSyncStateChangeSignal;
};

}  // namespace engine
