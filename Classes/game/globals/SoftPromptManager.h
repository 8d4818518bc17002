#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/blobConflictManager/BaseMergeableMembers.h"
#include "game/globals/SoftPromptBlobData.h"

namespace game {

class SoftPromptData;

/// The game's own dialog that asks for leave to send notifications, ahead of the system's: who has seen it, on which
/// device, and when it would be due again.
class SoftPromptManager : public engine::Serialized, public engine::BaseGlobal, public engine::BaseMergeableMembers {
public:
    enum class SurfacingLocationType {
        LANDING_PAGE = 0,
        LEVEL_WON_DIALOG = 1,
        NO_MORE_CONTENT = 2,
        SENT_VIRALS = 3,
        FACEBOOK_CONNECT = 4,
        INCENTIVE = 5,
    };

    static constexpr char BLOB_KEY[] = "SoftPromptManager";
    static constexpr char SOFT_PROMPT_DATA_FILE[] = "softPrompt/softPromptData";
    static constexpr char INCENTIVE_DATA_FILE[] = "softPrompt/softPromptIncentiveData";

    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

    /// Whether a prompt was shown, which it never is: this platform needs no leave for notifications.
    bool showSoftPrompt(SurfacingLocationType) const { return false; }
    /// Shows the dialog in the next frame, due or not.
    void forceShowSoftPrompt(const std::string& title, const std::string& description);

    /// Also sets the two tags. The win that ends the game turns `location` into `NO_MORE_CONTENT`.
    bool isEligibleForPrompt(SurfacingLocationType& location);
    bool isThrottled() const;
    bool hasViewedSoftPromptOnAnyDevice() const;

    /// Also records the incentive as paid, so pay it first.
    void setSoftPromptDialogAccepted(bool accepted);
    int getIncentiveTokenAmount() const;
    bool hasIncentiveBeenRewarded() const { return mHasBeenGrantedIncentive; }
    const SoftPromptData& getSoftPromptData() const;

    /// For analytics: where the prompt was last considered, and after which level.
    const std::string& getKingdomTag() const { return mKingdomTag; }
    const std::string& getFamilyTag() const { return mFamilyTag; }

    /// Asks for the system's permission directly in the variants that have no prompt.
    void onExperimentsFetched();

    /// The other copy's record of a device replaces ours.
    void mergeIn(const Json::Value& blob) override;
    /// Forgets only what this device has seen.
    void reset() override;

protected:
    void registerSerializedMembers() override;

private:
    void initialize();
    void onLandingPageLoaded();
    void showSoftPromptInternal(const std::string& title, const std::string& description);
    void pushSoftPrompt(const std::string& title, const std::string& description);

    bool isEligibleForFirstPrompt(SurfacingLocationType location, int variant);
    bool isEligibleForLaterPrompt(SurfacingLocationType& location);
    /// Answers `isDue`, and names the level in the family tag if so.
    bool tagLevelIf(bool isDue);

    static int getLevelNumber();
    static bool hasCompletedLevelTen();
    static bool wasLevelCompletedBefore();
    static bool isAllLevelContentCompleted();
    static bool didCompleteLastAvailableLevelForFirstTime();

    std::map<std::string, std::unique_ptr<SoftPromptBlobData>> mBlobDataMap;  ///< By device id.
    bool mHasBeenGrantedIncentive = false;

    std::string mDeviceId;
    std::string mKingdomTag;
    std::string mFamilyTag;
};

}  // namespace game
