/*
 * Fills the victory dialog from the status manager of the finished level and logs how the player
 * leaves it. setLevelStatusManager starts everything: it stores the manager, logs the view and
 * calls refresh, which sets up the share text, buttons, score and best score in turn. The best
 * score is the higher of the local one and the cached leaderboard one, and a higher leaderboard
 * score is written back to the progression. Scene entry and removal handle the soft prompt, the
 * registered mastery value and the close event.
 */
#include "game/UI/levelState/LevelWonDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/components/ui/ShareButtonComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/leaderboardManager/LeaderboardManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/StringUtilities.h"
#include "game/UI/RollingCounterComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/SoftPromptManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/mapState/LevelMasteryUIComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"

namespace game {

namespace tracking = engine::tracking;

namespace {

constexpr char MASTERY_VALUE_KEY[] = "LevelWonDialogComponent::getMasteryLevelAchievedStatsString";

const LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

const std::string& levelName() { return progression().getLastPlayedLevelName(); }

/// What the player has scored on this level on any device, as far as the leaderboard is known; else negative.
int getLeaderboardScore() {
    const engine::AuthManager& auth = engine::globals().getAuthManager();
    // Without a Facebook login there is no user ID to look up, so the result is the negative
    // no-score value.
    if (!auth.isFBAuthenticated()) return engine::LeaderboardManager::NO_SCORE;
    return engine::globals().getLeaderboardManager().getCachedScore(levelName(), auth.getCurrentUserFBID());
}

void showStars(engine::SceneObject* panel, unsigned stars) {
    // Star panels are optional; a missing one is skipped, unlike the labels and buttons, which are
    // asserted.
    if (panel) panel->sendMessage(LevelMasteryUIComponent::MESSAGE_MASTERY_CHANGED, stars);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelWonDialogComponent);

void LevelWonDialogComponent::setLevelStatusManager(LevelStatusManagerComponent* levelStatus) {
    // Must be stored first, because both the view event and refresh read it.
    mLevelStatus = levelStatus;
    viewCloseTracking(tracking::VIEW);
    refresh();
}

std::string LevelWonDialogComponent::getMasteryLevelAchievedStatsString() const {
    // Three stars give "mastery_star_3". Without a status manager the count falls back to 0, so
    // the text can still be asked for.
    return tracking::MASTERY_STAR_PREFIX + std::to_string(mLevelStatus ? mLevelStatus->getMasteryLevelAchieved() : 0);
}

void LevelWonDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LevelWonDialogComponent::mRetryButton>("RetryButton");
    registerMember<&LevelWonDialogComponent::mNextLevelButton>("NextLevelButton");
    registerMember<&LevelWonDialogComponent::mScoreLabel>("ScoreLabel");
    registerMember<&LevelWonDialogComponent::mBestScoreLabel>("BestScoreLabel");
    registerMember<&LevelWonDialogComponent::mStarPanel>("StarPanel");
    registerMember<&LevelWonDialogComponent::mBestScoreStarPanel>("BestScoreStarPanel");
    registerMember<&LevelWonDialogComponent::mVariableButton>("VariableButton");
}

void LevelWonDialogComponent::onAddedToScene() {
    gameGlobals().getSoftPromptManager().showSoftPrompt(SoftPromptManager::SurfacingLocationType::LEVEL_WON_DIALOG);
    if (auto* const values = getOwner()->getComponent<engine::ValueRegistryComponent>()) {
        // The lambda holds a bare this, so the value has to be unregistered when the component
        // leaves the scene.
        values->registerValue<std::string>(MASTERY_VALUE_KEY, [this] { return getMasteryLevelAchievedStatsString(); });
    }
}

void LevelWonDialogComponent::onRemovedFromScene() {
    viewCloseTracking(tracking::CLOSE);
    if (auto* const values = getOwner()->getComponent<engine::ValueRegistryComponent>()) {
        values->unregisterValue(MASTERY_VALUE_KEY);
    }
}

void LevelWonDialogComponent::refresh() {
    ENGINE_ASSERT(mLevelStatus, "Cannot Refresh LevelWonDialogComponent, LevelStatusManager has not been set");
    fillShareText();
    setUpButtons();
    showResult();
    // Runs before showBestResult, which may replace the stored progression score with a higher one
    // from the leaderboard.
    mLevelStatus->trackLevelScore(true);
    showBestResult();
}

void LevelWonDialogComponent::fillShareText() const {
    auto* const share = mVariableButton ? mVariableButton->getComponent<engine::ShareButtonComponent>() : nullptr;
    // The variable button may be absent or have another role; then there is no share text to fill.
    if (!share) return;

    // The short name serves twice: as it stands for [CityCode], and as the key to the full name
    // for [City].
    const std::string city = progression().getCurrentCityShortName();
    share->setReplacementSymbol("[LevelNum]", std::to_string(progression().getLastPlayedLevelNumber()));
    share->setReplacementSymbol("[Score]", engine::StringUtilities::getNumberWithCommas(mLevelStatus->getScore()));
    share->setReplacementSymbol("[City]", LevelProgressionManager::getFullCityNameFromShortName(city));
    share->setReplacementSymbol("[CityCode]", city);
}

void LevelWonDialogComponent::setUpButtons() {
    ENGINE_ASSERT(mNextLevelButton, "Need NextLevelButton");
    engine::tapsOn(mNextLevelButton).connectOnce<&LevelWonDialogComponent::onNextTapped>(this);

    ENGINE_ASSERT(mRetryButton, "Need RetryButton");
    engine::tapsOn(mRetryButton).connectOnce<&LevelWonDialogComponent::onReplayTapped>(this);
    // Replaying goes through the level start parameters, so the push component needs the name of
    // the level just played.
    mRetryButton->requireComponent<engine::PushStateButtonComponent>("RetryButton must have a PushStateButtonComponent")
        .setSceneStateParameters(std::make_shared<LevelStartDialogStateParameters>(levelName(), false));
}

void LevelWonDialogComponent::showResult() const {
    ENGINE_ASSERT(mScoreLabel, "Need ScoreLabel");
    // The label counts up from 0 to the score of this play, while the best score below is set at
    // once.
    mScoreLabel->requireComponent<RollingCounterComponent>("ScoreLabel must have a RollingCounterComponent")
        .beginRollingCounter(0, static_cast<int>(mLevelStatus->getScore()));
    showStars(mStarPanel, mLevelStatus->getMasteryLevelAchieved());
}

void LevelWonDialogComponent::showBestResult() const {
    unsigned best = progression().getScoreForLevel(levelName());
    // std::cmp_greater compares a signed and an unsigned number by value. With a plain >, a remote
    // score of -1 would convert to a huge unsigned number and beat any local score. Here a local
    // 1200 stays against -1, but gives way to a remote 1500.
    if (const int remote = getLeaderboardScore(); std::cmp_greater(remote, best)) {
        best = static_cast<unsigned>(remote);
        // Saved before the stars are read below, so that their count is taken from the updated
        // progression.
        mLevelStatus->updateLevelProgressionWithScore(best);
    }

    ENGINE_ASSERT(mBestScoreLabel, "Need BestScoreLabel");
    mBestScoreLabel->requireComponent<engine::LabelComponent>("BestScoreLabel must have a LabelComponent")
        .setString(std::to_string(best), true);
    showStars(mBestScoreStarPanel, progression().getNumberOfMasteryEarnedForLevel(levelName()));
}

void LevelWonDialogComponent::onReplayTapped() { track(tracking::REPLAY_BUTTON, tracking::CLICK); }

void LevelWonDialogComponent::onNextTapped() { track(tracking::NEXT_LEVEL_BUTTON, tracking::CLICK); }

void LevelWonDialogComponent::viewCloseTracking(const char* action) {
    // The weak pointer may be empty by the time the dialog closes, or may never have been set;
    // then no event is logged. The empty element marks an event of the whole dialog, not of one
    // button.
    if (mLevelStatus) track("", action, mLevelStatus->getLevelStatsAttribute());
}

void LevelWonDialogComponent::track(const char* element, const char* action, const std::string& attribute) const {
    engine::globals().getTrackManager().logCount(tracking::FLOWS, tracking::SUCCESS_SCREEN, element, action,
                                                 levelName(), getMasteryLevelAchievedStatsString(), tracking::ONE,
                                                 attribute);
}

}  // namespace game
