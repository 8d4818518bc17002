/*
 * Gives the engine one place from which code reaches a manager: `globals()` returns the single
 * instance, and a getter dereferences the matching slot. The base class `SingletonGlobals`
 * supplies `getInstance` and is a friend, because the constructor, the destructor and
 * `createManagers` are private. The slots own the managers, so the references handed out must not
 * outlive the registry. A new manager needs a forward declaration, a getter and a slot here, and
 * an include and a `create` line in the source file.
 */
#pragma once

#include "engine/globals/SingletonGlobals.h"

namespace engine {

// Forward declarations are enough for getters that merely return references, and they keep this
// widely used header light. Code that calls a method on a manager must include that manager's own
// header too, as `InitializationManagerComponent.cpp` does for `TrackManager`.
class AccelerometerManager;
class AchievementManager;
class AchievementService;
class AdManager;
class AppUpdateManager;
class ApplicationManager;
class AssetManager;
class AudioManager;
class AuthManager;
class BlobConflictManager;
class BlobMetadataManager;
class BlobStorageManager;
class BridgeDeviceInfoManager;
class BridgeShareScreenService;
class BridgeTwitterManager;
class CacheManager;
class CrittercismManager;
class DialogManager;
class ExperimentManager;
class FriendManager;
class GlobalValueRegistry;
class InstallTrackerManager;
class KinloopMasterDelegate;
class LeaderboardManager;
class NotificationManager;
class OrientationManager;
class PaymentsManager;
class PlayerSuspensionManager;
class PoolManager;
class PreferencesManager;
class RequestManager;
class SceneFactory;
class SerializedFactory;
class ServerTimeManager;
class SessionStatsManager;
class StateManager;
class Storage;
class TrackManager;
class URLManager;
class UserStatsManager;

/// The registry that creates, owns and hands out the engine's managers.
class Globals : public SingletonGlobals<Globals> {
public:
    // The getters dereference their slots without a check, so a manager may be asked for only
    // after `createManagers` has reached its line. They are const, yet return mutable references:
    // a const registry protects its slots, not the managers in them.
    StateManager& getStateManager() const { return *mStateManager; }
    SceneFactory& getSceneFactory() const { return *mSceneFactory; }
    SerializedFactory& getSerializedFactory() const { return *mSerializedFactory; }
    OrientationManager& getOrientationManager() const { return *mOrientationManager; }
    AccelerometerManager& getAccelerometerManager() const { return *mAccelerometerManager; }
    BlobStorageManager& getBlobStorageManager() const { return *mBlobStorageManager; }
    // Returns the `ExperimentManager`; neither the getter nor the slot carries the class's full
    // name.
    ExperimentManager& getExperiment() const { return *mExperiment; }
    AudioManager& getAudioManager() const { return *mAudioManager; }
    TrackManager& getTrackManager() const { return *mTrackManager; }
    RequestManager& getRequestManager() const { return *mRequestManager; }
    FriendManager& getFriendManager() const { return *mFriendManager; }
    PaymentsManager& getPaymentsManager() const { return *mPaymentsManager; }
    LeaderboardManager& getLeaderboardManager() const { return *mLeaderboardManager; }
    AuthManager& getAuthManager() const { return *mAuthManager; }
    AppUpdateManager& getAppUpdateManager() const { return *mAppUpdateManager; }
    PlayerSuspensionManager& getPlayerSuspensionManager() const { return *mPlayerSuspensionManager; }
    Storage& getStorage() const { return *mStorage; }
    BlobConflictManager& getBlobConflictManager() const { return *mBlobConflictManager; }
    PoolManager& getPoolManager() const { return *mPoolManager; }
    ApplicationManager& getApplicationManager() const { return *mApplicationManager; }
    URLManager& getURLManager() const { return *mURLManager; }
    // The type comes from the Android bridge, while the getter's name leaves the prefix out. The
    // share screen service and the Twitter manager below follow the same pattern.
    BridgeDeviceInfoManager& getDeviceInfoManager() const { return *mDeviceInfoManager; }
    AssetManager& getAssetManager() const { return *mAssetManager; }
    CrittercismManager& getCrittercismManager() const { return *mCrittercismManager; }
    NotificationManager& getNotificationManager() const { return *mNotificationManager; }
    AdManager& getAdManager() const { return *mAdManager; }
    SessionStatsManager& getSessionStatsManager() const { return *mSessionStatsManager; }
    BlobMetadataManager& getBlobMetadataManager() const { return *mBlobMetadataManager; }
    InstallTrackerManager& getInstallTrackerManager() const { return *mInstallTrackerManager; }
    GlobalValueRegistry& getGlobalValueRegistry() const { return *mGlobalValueRegistry; }
    AchievementService& getAchievementService() const { return *mAchievementService; }
    UserStatsManager& getUserStatsManager() const { return *mUserStatsManager; }
    AchievementManager& getAchievementManager() const { return *mAchievementManager; }
    PreferencesManager& getPreferencesManager() const { return *mPreferencesManager; }
    CacheManager& getCacheManager() const { return *mCacheManager; }
    DialogManager& getDialogManager() const { return *mDialogManager; }
    BridgeShareScreenService& getShareScreenService() const { return *mShareScreenService; }
    KinloopMasterDelegate& getKinloopMasterDelegate() const { return *mKinloopMasterDelegate; }
    BridgeTwitterManager& getTwitterManager() const { return *mTwitterManager; }
    ServerTimeManager& getServerTimeManager() const { return *mServerTimeManager; }

private:
    // The base is a template over this class, and needs access to the private members below to
    // build, fill and destroy the registry.
    friend class SingletonGlobals<Globals>;

    // Private, so that code elsewhere cannot make a second registry beside the shared one.
    Globals();
    ~Globals();

    // Has to run before the first getter is used, since it is what fills the slots.
    void createManagers();

    // Destroyed from the bottom up.
    Slot<StateManager> mStateManager;
    // A manager's destructor can still reach the managers declared above its own slot, but not
    // those below, which are already gone. Moving a slot therefore changes what its manager may
    // use while shutting down.
    Slot<SceneFactory> mSceneFactory;
    Slot<SerializedFactory> mSerializedFactory;
    Slot<OrientationManager> mOrientationManager;
    Slot<AccelerometerManager> mAccelerometerManager;
    // Stands above the preferences slot, so the blob storage outlives `PreferencesManager`, which
    // registers itself there as a serialized object.
    Slot<BlobStorageManager> mBlobStorageManager;
    Slot<ExperimentManager> mExperiment;
    Slot<AudioManager> mAudioManager;
    Slot<TrackManager> mTrackManager;
    Slot<RequestManager> mRequestManager;
    Slot<FriendManager> mFriendManager;
    Slot<PaymentsManager> mPaymentsManager;
    Slot<LeaderboardManager> mLeaderboardManager;
    Slot<AuthManager> mAuthManager;
    Slot<AppUpdateManager> mAppUpdateManager;
    Slot<PlayerSuspensionManager> mPlayerSuspensionManager;
    Slot<Storage> mStorage;
    Slot<BlobConflictManager> mBlobConflictManager;
    Slot<PoolManager> mPoolManager;
    Slot<ApplicationManager> mApplicationManager;
    Slot<URLManager> mURLManager;
    Slot<BridgeDeviceInfoManager> mDeviceInfoManager;
    Slot<AssetManager> mAssetManager;
    Slot<CrittercismManager> mCrittercismManager;
    Slot<NotificationManager> mNotificationManager;
    Slot<AdManager> mAdManager;
    Slot<SessionStatsManager> mSessionStatsManager;
    Slot<BlobMetadataManager> mBlobMetadataManager;
    Slot<InstallTrackerManager> mInstallTrackerManager;
    // This slot and the next stand the other way round in the getters and in `createManagers`. The
    // global value registry is thus created before the achievement service and also destroyed
    // before it.
    Slot<AchievementService> mAchievementService;
    Slot<GlobalValueRegistry> mGlobalValueRegistry;
    Slot<UserStatsManager> mUserStatsManager;
    Slot<AchievementManager> mAchievementManager;
    Slot<PreferencesManager> mPreferencesManager;
    Slot<CacheManager> mCacheManager;
    Slot<DialogManager> mDialogManager;
    Slot<BridgeShareScreenService> mShareScreenService;
    Slot<KinloopMasterDelegate> mKinloopMasterDelegate;
    Slot<BridgeTwitterManager> mTwitterManager;
    // The last slot is the first to be destroyed, so this manager can still reach the others from
    // its destructor.
    Slot<ServerTimeManager> mServerTimeManager;
};

/// Short for `Globals::getInstance()`.
inline Globals& globals() { return Globals::getInstance(); }

}  // namespace engine
