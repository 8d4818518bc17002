/*
 * Decides when the notification prompt is due, shows its dialog and keeps a saved history per
 * device. Eligibility starts from the experiment variant and this device's record, then takes
 * either the first-prompt route or the later one. Pushing the dialog updates the view count and
 * time, which feed both the throttle and the choice of route. The device id must be set before any
 * of this, since it selects the record that is read and written.
 */
#include "game/globals/SoftPromptManager.h"

#include <algorithm>
#include <array>

#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/InitializationManagerComponent.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/UI/SoftPromptDialogComponent.h"
#include "game/configData/SoftPromptData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

using engine::globals;
using engine::InitializationManagerComponent;
using Location = SoftPromptManager::SurfacingLocationType;

constexpr char DIALOG_STATE[] = "states/UI/softPrompt/softPromptDialog";
constexpr char LEVEL_TEN[] = "states/levels/paris/10";

/// By the value of the location.
constexpr std::array LOCATION_NAMES = {"LANDING_PAGE", "LEVEL_WON_DIALOG", "NO_MORE_CONTENT",
                                       "SENT_VIRALS",  "FACEBOOK_CONNECT", "INCENTIVE"};

// The surfacing experiment chooses where the first prompt appears, if anywhere.
constexpr std::array VARIANTS_WITHOUT_PROMPT = {0, 6};
constexpr int LANDING_PAGE_VARIANT = 1;
// Maps a variant to the level whose win brings the first prompt: variant 3 waits for level 4. The
// landing page variant has no entry, so a win never makes its first prompt due.
const std::map<int, int> FIRST_PROMPT_LEVEL_BY_VARIANT = {{2, 2}, {3, 4}, {4, 6}, {5, 10}};

constexpr int LATER_PROMPTS_FROM_LEVEL = 11;
constexpr int LEVELS_BETWEEN_PROMPTS = 4;

int getSurfacingVariant() {
    return globals().getExperiment().getVariantNumber(engine::experiments::NOTIF_SOFTPROMPT_SURFACING);
}

// False for 0 and 6 only. A variant found in no table here still passes, and can get later prompts
// though never a first one.
bool hasPrompts(int variant) { return std::ranges::count(VARIANTS_WITHOUT_PROMPT, variant) == 0; }

const LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

}  // namespace

// Only the histories and the incentive flag are saved. The device id is read again at
// initialization, and the tags are rebuilt by each eligibility check.
void SoftPromptManager::registerSerializedMembers() {
    registerMember<&SoftPromptManager::mBlobDataMap>("BlobDataMap");
    registerMember<&SoftPromptManager::mHasBeenGrantedIncentive>("HasBeenGrantedIncentive");
}

void SoftPromptManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &SoftPromptManager::initialize,
                  globals().getNotificationManager(), globals().getExperiment());
}

void SoftPromptManager::initialize() {
    connectToBlobConflictManagerSignals();
    globals().getBlobStorageManager().registerSerializedObject(BLOB_KEY, this);
    mDeviceId = globals().getDeviceInfoManager().deviceID();
    // Creates a record with zero views. The first-prompt route requires that a record exists, so
    // without an id this device is judged by the rules for later prompts.
    if (!mDeviceId.empty()) engine::getOrCreate(mBlobDataMap, mDeviceId);
    getSoftPromptData();  // Loaded now, so that bad content shows at start-up.

    if (const auto* const startup = InitializationManagerComponent::findInCurrentState()) {
        startup->getNextStatePushedSignal().connect<&SoftPromptManager::onLandingPageLoaded>(this);
    }
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

// The signal fires once and goes with its scene, which ends the connection.
void SoftPromptManager::onLandingPageLoaded() { showSoftPrompt(Location::LANDING_PAGE); }

// Disconnects itself at the end, so a later fetch does not repeat the permission request through
// this connection.
void SoftPromptManager::onExperimentsFetched() {
    if (!hasPrompts(getSurfacingVariant())) globals().getNotificationManager().requestPushPermissions();
    globals().getExperiment().getExperimentsFetchedSignal().disconnect<&SoftPromptManager::onExperimentsFetched>(this);
}

const SoftPromptData& SoftPromptManager::getSoftPromptData() const {
    return engine::config<SoftPromptData>(SOFT_PROMPT_DATA_FILE);
}

int SoftPromptManager::getIncentiveTokenAmount() const {
    return engine::config<engine::SerializedInt>(INCENTIVE_DATA_FILE).getValue();
}

// The dialog

void SoftPromptManager::forceShowSoftPrompt(const std::string& title, const std::string& description) {
    showSoftPromptInternal(title, description);
}

void SoftPromptManager::showSoftPromptInternal(const std::string& title, const std::string& description) {
    // The texts are captured by value because the caller's strings may be gone when the next step
    // runs.
    engine::UIUtilities::runAtNextStep(this, [this, title, description] { pushSoftPrompt(title, description); });
}

void SoftPromptManager::pushSoftPrompt(const std::string& title, const std::string& description) {
    const auto state = globals().getSceneFactory().createSceneState(DIALOG_STATE);
    auto& dialog = state->getRoot()->requireComponent<SoftPromptDialogComponent>("No SoftPromptDialogComponent found!");
    dialog.setTitle(title);
    dialog.setDescription(description);
    globals().getStateManager().pushState(state);

    // Every push counts as a view, forced ones included, so a forced dialog also restarts the
    // throttle and rules out the first-prompt route on all devices that share this map.
    SoftPromptBlobData& history = engine::getOrCreate(mBlobDataMap, mDeviceId);
    history.setLastViewedTimestamp(engine::TimeUtilities::getTimestamp());
    history.incrementNumberOfViews();
    globals().getBlobStorageManager().saveBlob();
}

void SoftPromptManager::setSoftPromptDialogAccepted(bool accepted) {
    engine::getOrCreate(mBlobDataMap, mDeviceId).setHasAcceptedSoftPrompt(accepted);
    // With an amount of zero the flag keeps its earlier value, so an incentive recorded before
    // stays recorded.
    if (getIncentiveTokenAmount() > 0) mHasBeenGrantedIncentive = true;
    globals().getBlobStorageManager().saveBlob();
}

// Eligibility

bool SoftPromptManager::isEligibleForPrompt(Location& location) {
    // Both tags are set even when the answer is no. The family tag is cleared first, so that a
    // level from an earlier check cannot linger.
    mFamilyTag.clear();
    // The enum value is the index: SENT_VIRALS is 3 and gives "sent_virals". This runs before the
    // location can change, so a win that becomes NO_MORE_CONTENT keeps the tag "level_won_dialog".
    mKingdomTag = LOCATION_NAMES.at(static_cast<std::size_t>(location));
    engine::StringUtilities::convertToLower(mKingdomTag);

    const int variant = getSurfacingVariant();
    const SoftPromptBlobData* const history = engine::findOwned(mBlobDataMap, mDeviceId);
    // Acceptance is judged by this device's record alone. A yes on another device does not end the
    // prompts here.
    if (!hasPrompts(variant) || (history && history->hasAcceptedSoftPrompt())) return false;

    // The first-prompt route closes for good once any known device has a view or level ten is
    // beaten, even if this device has shown nothing.
    const bool isFirst = history && !hasViewedSoftPromptOnAnyDevice() && !hasCompletedLevelTen();
    return isFirst ? isEligibleForFirstPrompt(location, variant) : isEligibleForLaterPrompt(location);
}

bool SoftPromptManager::isEligibleForFirstPrompt(Location location, int variant) {
    if (location == Location::LANDING_PAGE) return variant == LANDING_PAGE_VARIANT;
    if (location != Location::LEVEL_WON_DIALOG) return false;
    const auto due = FIRST_PROMPT_LEVEL_BY_VARIANT.find(variant);
    // Needs an exact match: with variant 3, winning level 4 answers true and sets the family tag
    // to "4", while level 5 answers false.
    return tagLevelIf(due != FIRST_PROMPT_LEVEL_BY_VARIANT.end() && due->second == getLevelNumber());
}

bool SoftPromptManager::isEligibleForLaterPrompt(Location& location) {
    const int level = getLevelNumber();
    const bool isAfterWin = location == Location::LEVEL_WON_DIALOG;
    // Tested before the throttle, so finishing the last available level brings a prompt however
    // recent the previous one was.
    if (tagLevelIf(isAfterWin && level != 0 && didCompleteLastAvailableLevelForFirstTime())) {
        location = Location::NO_MORE_CONTENT;
        return true;
    }
    if (isThrottled()) return false;
    if (location == Location::SENT_VIRALS || location == Location::FACEBOOK_CONNECT) return true;
    // The first level to pass is 12, followed by 16, 20 and so on. Level 11 reaches the minimum
    // but is not a multiple of 4.
    return tagLevelIf(isAfterWin && level >= LATER_PROMPTS_FROM_LEVEL && level % LEVELS_BETWEEN_PROMPTS == 0);
}

bool SoftPromptManager::tagLevelIf(bool isDue) {
    if (isDue) mFamilyTag = std::to_string(getLevelNumber());
    return isDue;
}

bool SoftPromptManager::isThrottled() const {
    const SoftPromptBlobData* const history = engine::findOwned(mBlobDataMap, mDeviceId);
    if (!history) return false;
    // The required pause depends on how many prompts were seen. For a last view at 1000 and a
    // duration of 500, time 1499 is still throttled and 1500 is not.
    return engine::TimeUtilities::getCurrentTime() - history->getLastViewedTimestamp() <
           getSoftPromptData().getThrottleDuration(history->getNumberOfViews());
}

bool SoftPromptManager::hasViewedSoftPromptOnAnyDevice() const {
    // The map also holds records merged in from other devices, so a view on a phone counts on a
    // tablet once their data has met.
    return std::ranges::any_of(mBlobDataMap,
                               [](const auto& entry) { return entry.second && entry.second->getNumberOfViews() > 0; });
}

int SoftPromptManager::getLevelNumber() { return progression().getLastPlayedLevelNumber(); }

bool SoftPromptManager::hasCompletedLevelTen() { return progression().isLevelBeaten(LEVEL_TEN); }

bool SoftPromptManager::wasLevelCompletedBefore() {
    // A single success is taken to be the win just made, so only a count of two or more means the
    // level was beaten earlier.
    return progression().getNumberOfSuccessfulAttemptsForLevel(progression().getLastPlayedLevelName()) > 1;
}

bool SoftPromptManager::isAllLevelContentCompleted() {
    return progression().areAllLevelsCompletedForCity(LevelProgressionManager::getHighestAvailableCityName());
}

bool SoftPromptManager::didCompleteLastAvailableLevelForFirstTime() {
    // All four must hold: the player is in the last available city, that city is complete, no
    // level follows the one just played, and this is its first win. Replaying the final level
    // therefore does not count.
    return progression().getCurrentCityName() == LevelProgressionManager::getHighestAvailableCityName() &&
           isAllLevelContentCompleted() &&
           LevelProgressionManager::getNextLevelName(progression().getLastPlayedLevelName()).empty() &&
           !wasLevelCompletedBefore();
}

// Merging

void SoftPromptManager::mergeIn(const Json::Value& blob) {
    // Reading into a separate object leaves our own data untouched if the blob has no readable
    // record.
    SoftPromptManager other;
    if (!readRecord(blob, BLOB_KEY, other)) return;
    for (auto& [deviceId, history] : other.mBlobDataMap) {
        // The whole record changes owner, with no comparison of counts or times. Pointers to the
        // replaced record become invalid.
        if (!deviceId.empty() && history) mBlobDataMap[deviceId] = std::move(history);
    }
    // Once either copy has recorded the incentive, the merged one has too, so a merge cannot make
    // it look unpaid.
    mHasBeenGrantedIncentive |= other.mHasBeenGrantedIncentive;
}

void SoftPromptManager::reset() {
    // Views on other devices and the incentive flag survive, so the first-prompt route may stay
    // closed after a reset.
    if (SoftPromptBlobData* const history = engine::findOwned(mBlobDataMap, mDeviceId)) history->resetData();
}

}  // namespace game
