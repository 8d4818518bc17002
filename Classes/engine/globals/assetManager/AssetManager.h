#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/assetManager/AssetManagerData.h"
#include "engine/globals/assetManager/Patcher.h"
#include "engine/globals/globalValueRegistry/GlobalValues.h"

namespace engine {

class SceneState;

/// Keeps the content up to date between releases of the application, and fetches single files by address.
///
/// A patch downloads in one run and is applied at the next launch, or at once if the player agrees.
class AssetManager : public BaseGlobal {
public:
    static constexpr char ASSET_MANAGER_DATA_KEY[] = "AssetManagerData";
    static constexpr char CONTENT_UPDATE_DIALOG[] = "states/UI/maps/progression/contentUpdateDialogComponent";
    static constexpr char LANDING_PAGE_STATE[] = "states/UI/initialization/landingPageState";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// "local" while the content names no version.
    std::string getContentVersion() const;

    void fetchNewContent();
    bool isNewContentReady() const;
    /// False when there was nothing to apply, or it could not be applied.
    bool applyNewContent();

    bool shouldDisplayContentUpdateDialog() const;
    void displayContentUpdateDialog();
    void dismissContentUpdateDialog();

    bool shouldPatchOnNextInitialization() const { return mData.shouldPatchOnNextInitialization; }
    void setShouldPatchOnNextInitialization(bool shouldPatch);
    bool hasDismissedContentUpdatePrompt() const { return mData.hasDismissedContentUpdatePrompt; }
    void setDismissedContentUpdatePrompt(bool isDismissed);

    /// Downloads into the writable file `fileName` and answers with its full path, at once if it was fetched within
    /// the last day. Unless `contentType` is empty, the answer's headers must contain it.
    void fetchAsset(const std::string& address, const std::string& fileName, std::weak_ptr<ResultDelegate> listener,
                    const std::string& contentType = {});

    const Patcher::ProgressSignal& getPatchingProgressSignal() const { return mPatcher.getProgressSignal(); }
    const SignalDispatcher<bool>& getPatchingCompleteSignal() const { return mPatchingCompleteSignal; }
    const SignalDispatcher<>& getNewContentReadySignal() const { return mNewContentReadySignal; }
    /// Carries true when the dialog has applied new content.
    const SignalDispatcher<bool>& getContentUpdateDialogCloseSignal() const { return mDialogCloseSignal; }

private:
    void initializeLoadLocalBlob();
    void initializeMain();
    void onPatchingComplete(bool hasNewContent);

    void onDialogOkPressed();
    void onDialogDismissPressed();
    void restartWithNewContent();

    Patcher mPatcher;
    AssetManagerData mData;
    bool mIsNewContentReady = false;
    mutable std::optional<std::string> mContentVersion;
    std::weak_ptr<SceneState> mDialog;
    SignalDispatcher<bool> mPatchingCompleteSignal;
    SignalDispatcher<> mNewContentReadySignal;
    SignalDispatcher<bool> mDialogCloseSignal;
    GlobalValues mGlobalValues;
};

}  // namespace engine
