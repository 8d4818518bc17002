#include "engine/globals/assetManager/AssetManager.h"

#include <utility>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/ConfigCache.h"
#include "engine/globals/CacheManager/Caches/JsonCache.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/mapState/ContentUpdateDialogComponent.h"
#include "stage/core/Settings.h"
#include "stage/http/HttpClient.h"

namespace engine {
namespace {

constexpr char CONTENT_VERSION_FILE[] = "patch_version.txt";
constexpr char CONTENT_VERSION_VALUE[] = "AssetManager::getContentVersion";
constexpr char UNPATCHED_VERSION[] = "local";
constexpr int FETCHED_ASSET_TIME_TO_LIVE = TimeUtilities::SECONDS_PER_DAY;

bool isPatchingEnabled() { return globals().getExperiment().isEnabled(experiments::CONTENT_DORVENT); }

/// Managers that started earlier in this launch have read files that were just replaced.
void forgetLoadedData() {
    CacheManager& caches = globals().getCacheManager();
    caches.getCache<ConfigCache>().clear();
    caches.getCache<JsonCache>().clear();
}

/// One call of `fetchAsset` that waits for its download.
struct AssetRequest {
    std::string address;
    std::string fileName;
    std::string contentType;
    std::weak_ptr<ResultDelegate> listener;

    bool accepts(const stage::HttpResponse& response) const {
        if (!response.succeeded) return false;
        if (response.headers.find(contentType) != std::string::npos) return true;
        LOG(Fatal) << "Attempted to fetch an asset that did not match the desired content type.";
        return false;
    }

    void operator()(const stage::HttpResponse& response) const {
        if (!accepts(response) || !FileUtilities::saveDataToWritableFile(fileName, response.body)) {
            invokeIfWanted(listener, RESULT_FAILURE, response.error);
            return;
        }
        const std::string path = FileUtilities::getWritablePathForFilename(fileName);
        globals().getStorage().store(address, path, FETCHED_ASSET_TIME_TO_LIVE);
        invokeIfWanted(listener, RESULT_SUCCESS, path);
    }
};

}  // namespace

void AssetManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &AssetManager::initializeLoadLocalBlob);
    registerPhase(component, initializationPhases::Main, &AssetManager::initializeMain, globals().getAuthManager(),
                  globals().getStorage(), globals().getDeviceInfoManager());
}

void AssetManager::initializeLoadLocalBlob() {
    globals().getBlobStorageManager().registerSerializedObject(ASSET_MANAGER_DATA_KEY, &mData);
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

void AssetManager::initializeMain() {
    mPatcher.getCompleteSignal().connect<&AssetManager::onPatchingComplete>(this);
    bool hasContentChanged = Patcher::purgePatchedContentIfNeeded();

    // The variant is the one cached by the last run, so a first launch never patches.
    if (isPatchingEnabled()) {
        if (shouldPatchOnNextInitialization()) {
            hasContentChanged |= applyNewContent();
        } else {
            fetchNewContent();
        }
    }
    if (hasContentChanged) {
        forgetLoadedData();
        mContentVersion.reset();
    }

    mGlobalValues.addText(CONTENT_VERSION_VALUE, [this] { return getContentVersion(); });
    completeInitializationForPhase(initializationPhases::Main);
}

// Patches

std::string AssetManager::getContentVersion() const {
    if (!mContentVersion) {
        mContentVersion = FileUtilities::doesWritableOrResourcesPathExist(CONTENT_VERSION_FILE)
                              ? FileUtilities::getStringFromFile(CONTENT_VERSION_FILE)
                              : UNPATCHED_VERSION;
    }
    return *mContentVersion;
}

void AssetManager::fetchNewContent() {
    const std::string address = StringUtilities::buildUrl(
        {stage::Settings::get("patchUrl"), "production", globals().getDeviceInfoManager().appVersion(), "android"});
    LOG(Trace) << "[AssetManager] about to start patching from: " << address;
    mPatcher.patch(address);
}

void AssetManager::onPatchingComplete(bool hasNewContent) {
    mPatchingCompleteSignal(hasNewContent);
    mIsNewContentReady = hasNewContent;
    if (!hasNewContent) return;
    mNewContentReadySignal();
    setShouldPatchOnNextInitialization(true);
}

bool AssetManager::isNewContentReady() const {
    return mIsNewContentReady && FileUtilities::doesWritablePathExist(Patcher::PARTIAL_TOC);
}

bool AssetManager::applyNewContent() {
    if (!isNewContentReady() && !shouldPatchOnNextInitialization()) return false;

    const bool isApplied = Patcher::applyDownloads();
    mContentVersion.reset();
    setDismissedContentUpdatePrompt(false);
    // Downloads that could not be copied are still there, for the next launch to try again.
    setShouldPatchOnNextInitialization(!isApplied && FileUtilities::doesWritablePathExist(Patcher::PARTIAL_TOC));
    return isApplied;
}

void AssetManager::setShouldPatchOnNextInitialization(bool shouldPatch) {
    mData.shouldPatchOnNextInitialization = shouldPatch;
    globals().getBlobStorageManager().saveBlob();
}

void AssetManager::setDismissedContentUpdatePrompt(bool isDismissed) {
    mData.hasDismissedContentUpdatePrompt = isDismissed;
    globals().getBlobStorageManager().saveBlob();
}

// The dialog

bool AssetManager::shouldDisplayContentUpdateDialog() const {
    return isPatchingEnabled() && globals().getExperiment().isEnabled(experiments::CONTENT_UPDATE_DIALOG) &&
           !hasDismissedContentUpdatePrompt() && isNewContentReady();
}

void AssetManager::displayContentUpdateDialog() {
    if (!mDialog.expired()) return;
    const auto state = globals().getSceneFactory().createSceneState(CONTENT_UPDATE_DIALOG);
    const auto* const dialog = state->getRoot()->getComponent<game::ContentUpdateDialogComponent>();
    if (!dialog) return;

    mDialog = state;
    dialog->getButtonOkPressedSignal().connect<&AssetManager::onDialogOkPressed>(this);
    dialog->getDismissPressedSignal().connect<&AssetManager::onDialogDismissPressed>(this);
    globals().getStateManager().pushState(state);
}

void AssetManager::dismissContentUpdateDialog() {
    const auto state = std::exchange(mDialog, {}).lock();
    if (!state) return;

    const auto* const dialog = state->getRoot()->getComponent<game::ContentUpdateDialogComponent>();
    dialog->getButtonOkPressedSignal().disconnect<&AssetManager::onDialogOkPressed>(this);
    dialog->getDismissPressedSignal().disconnect<&AssetManager::onDialogDismissPressed>(this);
    UIUtilities::runAtNextStep(this, [state] { globals().getStateManager().removeState(state); });
}

void AssetManager::onDialogDismissPressed() {
    dismissContentUpdateDialog();
    setDismissedContentUpdatePrompt(true);
    mDialogCloseSignal(false);
}

void AssetManager::onDialogOkPressed() {
    dismissContentUpdateDialog();
    const bool isApplied = isNewContentReady() && applyNewContent();
    if (isApplied) {
        restartWithNewContent();
    } else {
        LOG(Fatal) << "Attempted to apply new content but no content was available.";
        setDismissedContentUpdatePrompt(false);
    }
    mDialogCloseSignal(isApplied);
}

void AssetManager::restartWithNewContent() {
    globals().getCacheManager().clearAllCaches();
    UIUtilities::runAtNextStep(this, [] {
        StateManager& states = globals().getStateManager();
        states.popAllStates();
        // Only now: the screens that were just popped have handed their objects back to the pools.
        globals().getPoolManager().clearAllPools();
        states.pushState(globals().getSceneFactory().createSceneState(LANDING_PAGE_STATE));
    });
}

// Single files

void AssetManager::fetchAsset(const std::string& address, const std::string& fileName,
                              std::weak_ptr<ResultDelegate> listener, const std::string& contentType) {
    if (!FileUtilities::isSafeRelativePath(fileName)) {
        invokeIfWanted(listener, RESULT_FAILURE, "Not a name in the writable folder: " + fileName);
        return;
    }
    const std::string cachedPath = globals().getStorage().getString(address, /*honourExpiry=*/true);
    if (!cachedPath.empty() && FileUtilities::doesFileExist(cachedPath)) {
        invokeIfWanted(listener, RESULT_SUCCESS, cachedPath);
        return;
    }
    stage::HttpClient::instance().get(address,
                                      whileAlive(AssetRequest{address, fileName, contentType, std::move(listener)}));
}

}  // namespace engine
