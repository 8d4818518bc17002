/*
 * Fills the registry's slots and holds the parts of the class that need the full manager types.
 * The header only forward-declares the managers, while the includes here supply their definitions.
 * `createManagers` goes through the slots one by one, and the order of its lines carries on into
 * start-up, where `InitializerGraph` keeps its nodes in creation order. Tearing down follows the
 * order of the member declarations in the header instead, so the two orders have to be kept in
 * mind separately.
 */
#include "engine/globals/Globals.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/PlayerSuspensionManager.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/SessionStatsManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/blobConflictManager/BlobConflictManager.h"
#include "engine/globals/blobConflictManager/BlobMetadataManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/ServerTimeManager.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/achievementManager/AchievementManager.h"
#include "engine/globals/adManager/AdManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/globals/bridge/android/AppUpdateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/BridgeShareScreenService.h"
#include "engine/globals/bridge/android/BridgeTwitterManager.h"
#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/bridge/android/URLManager.h"
#include "engine/globals/dialogManager/DialogManager.h"
#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/newAuthManager/KinloopMasterDelegate.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "engine/utilities/FileUtilities.h"

namespace engine {

// Defaulted here rather than in the header, so that the code which sets up the slots is generated
// where the manager types are complete.
Globals::Globals() = default;

// The body of a destructor runs before its members are destroyed, so the file aliases are dropped
// while the slots still hold their managers.
Globals::~Globals() { FileUtilities::removeAllFileAliases(); }

// In the order of the getters. It breaks ties in the order of start-up.
void Globals::createManagers() {
    // The order decides only between managers that are ready together. `PlayerSuspensionManager`
    // lists no dependency for the `LoadLocalBlob` phase and is queued in the first pass, while
    // `PreferencesManager` has to wait for `CacheManager`, although its own line comes before that
    // one.
    create(mStateManager);
    create(mSceneFactory);
    create(mSerializedFactory);
    create(mOrientationManager);
    create(mAccelerometerManager);
    create(mBlobStorageManager);
    create(mExperiment);
    create(mAudioManager);
    create(mTrackManager);
    create(mRequestManager);
    create(mFriendManager);
    create(mPaymentsManager);
    create(mLeaderboardManager);
    create(mAuthManager);
    create(mAppUpdateManager);
    create(mPlayerSuspensionManager);
    create(mStorage);
    create(mBlobConflictManager);
    create(mPoolManager);
    create(mApplicationManager);
    create(mURLManager);
    create(mDeviceInfoManager);
    create(mAssetManager);
    create(mCrittercismManager);
    create(mNotificationManager);
    create(mAdManager);
    create(mSessionStatsManager);
    create(mBlobMetadataManager);
    create(mInstallTrackerManager);
    // Created before the achievement service, though its slot is declared after that one in the
    // header.
    create(mGlobalValueRegistry);
    create(mAchievementService);
    create(mUserStatsManager);
    create(mAchievementManager);
    create(mPreferencesManager);
    create(mCacheManager);
    create(mDialogManager);
    create(mShareScreenService);
    create(mKinloopMasterDelegate);
    create(mTwitterManager);
    create(mServerTimeManager);
}

}  // namespace engine
