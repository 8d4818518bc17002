/*
 * Keeps the running counts of one play and tells the rest of the level about them through signals
 * and messages to the owner. Loading sets the starting moves; play then changes score and moves,
 * and the end of the level reads them for progression, user stats and analytics. The level's name
 * is looked up from the progression on each use, so it must stay the same during a play. On a win,
 * stats and attempt tracking compare with what is stored, so they must run before the progression
 * is updated.
 */
#include "game/levelState/LevelStatusManagerComponent.h"

#include <algorithm>
#include <utility>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/DecimalText.h"
#include "engine/utilities/MapUtilities.h"
#include "game/UI/levelState/LevelFailedDialogComponent.h"
#include "game/configData/LevelTuningExperimentData.h"
#include "game/globals/DynamicTuningManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

namespace {

namespace tracking = engine::tracking;
using engine::globals;
using std::to_string;

constexpr char TILES_COLLECTED_STAT[] = "TilesCollected";
constexpr char SCORE_STAT_PREFIX[] = "LevelWonScore";
// Each mark has a stat of its own, named by the prefix and the number, such as
// "LevelWonScore15000". A new mark therefore also creates a new stat name.
constexpr unsigned SCORES_WITH_A_STAT[] = {15000, 20000, 25000};
constexpr char SPARE_MOVES_STAT[] = "LevelWonOver3MovesRemaining";
// The comparison is strict: 3 moves left do not count, 4 do.
constexpr unsigned SPARE_MOVES_TO_EXCEED = 3;
constexpr int RATIO_DECIMALS = 2;

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelStatusManagerComponent);

void LevelStatusManagerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    // The strings are the keys of the serialized data, so renaming one means changing that data
    // too. The running counts are not registered and start from their defaults in the header.
    registerMember<&LevelStatusManagerComponent::mNumberOfMoves>("NumberOfMoves");
    registerMember<&LevelStatusManagerComponent::mMasteryLevels>("MasteryLevels");
    registerMember<&LevelStatusManagerComponent::mPar>("Par");
    registerMember<&LevelStatusManagerComponent::mIsTiltEnabled>("TiltEnabled");
}

void LevelStatusManagerComponent::onSerializedMembersAssigned() {
    // The starting number is derived from a registered member, so this has to wait until the
    // members have their values.
    mMovesRemaining = getStartingNumberOfMoves();
    mBagNumber = gameGlobals().getDynamicTuningManager().skillRangeToDistributionListIndex();

    // Starting from 0 with a strict comparison also rules out a first threshold of 0. Thresholds
    // 100, 200 pass; 100, 100 and 0, 100 do not. A star's index thus matches its rank by score.
    unsigned previousMastery = 0;
    for (const unsigned mastery : mMasteryLevels) {
        ENGINE_ASSERT(mastery > previousMastery,
                      "Invalid mastery level configuration, each score must be greater than the score before it.");
        previousMastery = mastery;
    }
}

BaseGameModeComponent* LevelStatusManagerComponent::getGameMode() const {
    // Gives null when the owner has no game mode; callers that cannot go on without one use
    // `requireGameMode`.
    return getOwner()->getComponentDynamic<BaseGameModeComponent>();
}

BaseGameModeComponent& LevelStatusManagerComponent::requireGameMode() const {
    BaseGameModeComponent* const gameMode = getGameMode();
    ENGINE_ASSERT(gameMode, "No BaseGameModeComponent found!");
    return *gameMode;
}

std::string LevelStatusManagerComponent::getCurrentLevelName() const { return progression().getLastPlayedLevelName(); }

bool LevelStatusManagerComponent::isTiltEnabled() const {
    const std::string& level = engine::config<engine::SerializedString>(TILT_LOCK_BY_TUTORIAL_CONFIG_DATA).getValue();
    // An empty level name in the configuration means that no lesson locks the tilt, and the flag
    // alone decides.
    return mIsTiltEnabled && (level.empty() || progression().isLevelUnlocked(level));
}

void LevelStatusManagerComponent::setTiltEnabled(bool enabled) {
    // The exchange stores the new value first and returns the old one, so listeners already see
    // the change, and setting the same value again stays silent. The signal follows the flag
    // alone: `isTiltEnabled` may still be false because of the locked level.
    if (std::exchange(mIsTiltEnabled, enabled) != enabled) mTiltEnabledChangedSignal();
}

// Score

void LevelStatusManagerComponent::addToScore(unsigned points) {
    mScore += points;
    mScoreUpdatedSignal(mScore);
    // With thresholds 100 and 200, a jump from 0 to 250 announces star 1 here; star 2 waits for
    // the next call, even one that adds 0 points. Score listeners run before star listeners.
    if (isNextMasteryLevelReached()) mMasteryLevelGainedSignal(++mCurrentMasteryLevel);
}

unsigned LevelStatusManagerComponent::getMasteryLevelAchieved() const {
    // A score equal to a threshold earns its star: thresholds 100, 200, 300 and a score of 200
    // give 2. With no thresholds the result is 0.
    return std::ranges::count_if(mMasteryLevels, [this](unsigned threshold) { return threshold <= mScore; });
}

bool LevelStatusManagerComponent::isNextMasteryLevelReached() const {
    return mCurrentMasteryLevel < getMasteryLevelAchieved();
}

void LevelStatusManagerComponent::addToLetterTilesCleared(unsigned /*count*/) {
    mTilesClearedChangedSignal(++mLetterTilesCleared);
    globals().getUserStatsManager().incrementStat(TILES_COLLECTED_STAT, 1);
}

// Moves

unsigned LevelStatusManagerComponent::getStartingNumberOfMoves() const {
    const auto& tuning = engine::config<LevelTuningExperimentData>(LEVEL_TUNING_EXPERIMENT_CONFIG_DATA);
    // Levels outside the experiment keep the number from their own data, even if it is 0; the
    // minimum below holds for adjusted levels.
    if (!tuning.isLevelImpactedByExperiment(getCurrentLevelName())) return mNumberOfMoves;
    // Without a move to spend, the level could never run out of them.
    return std::max(1, tuning.getAdjustedStartingMoves(static_cast<int>(mNumberOfMoves)));
}

int LevelStatusManagerComponent::getNumberOfMovesElapsed() const {
    // Both sides are made signed before subtracting: 20 starting moves and 25 remaining give -5,
    // where unsigned arithmetic would wrap to a huge number.
    return static_cast<int>(getStartingNumberOfMoves()) - static_cast<int>(mMovesRemaining);
}

void LevelStatusManagerComponent::decreaseNumberOfMoves() {
    // At zero nothing is announced, so the message below goes out once for each time the count
    // drops to zero. Going from 1 to 0, listeners get the 0 first and the end conditions hear of
    // it afterwards.
    if (mMovesRemaining == 0) return;
    mNumberOfMovesUpdatedSignal(--mMovesRemaining);
    if (mMovesRemaining == 0) getOwner()->sendMessage(levelMessages::NO_MOVES_REMAINING);
}

void LevelStatusManagerComponent::setNumberOfMoves(unsigned moves) {
    // Tells the end conditions that play can go on, so it is tied to leaving zero: 0 to 5 sends
    // it, 3 to 8 does not. It is sent before the new count is stored.
    if (mMovesRemaining == 0 && moves > 0) getOwner()->sendMessage(levelMessages::MORE_MOVES_ADDED);
    mMovesRemaining = moves;
    mNumberOfMovesUpdatedSignal(moves);
}

// Tallies

void LevelStatusManagerComponent::incrementNumExtrasPurchased(const std::string& name) {
    // One counter serves all kinds of extras, so the suffix is the number of purchases in this
    // play, not of this name. Buying "a" and then "b" leaves "b_2".
    mLatestExtraPurchase = name + "_" + to_string(++mNumExtrasPurchased);
}

unsigned LevelStatusManagerComponent::getNumPowerUpUses(const std::string& name) const {
    return engine::valueOr(mPowerUpUses, name);
}

// The result

void LevelStatusManagerComponent::updateLevelProgression() {
    const std::string level = getCurrentLevelName();
    const unsigned stars = getMasteryLevelAchieved();
    // Equal stars pass, so that a higher score with the same stars is still stored. With 3 stars
    // on record, a play worth 2 writes nothing at all.
    if (level.empty() || stars < progression().getNumberOfMasteryEarnedForLevel(level)) return;

    progression().setNumberOfMasteryEarnedForLevel(level, stars);
    if (progression().getScoreForLevel(level) < mScore) progression().setScoreForLevel(level, mScore);
}

void LevelStatusManagerComponent::updateLevelProgressionWithScore(unsigned score) {
    // Replaces the score without the signals of `addToScore`, so neither score nor star listeners
    // hear of it.
    mScore = score;
    updateLevelProgression();
}

void LevelStatusManagerComponent::recordLevelWonUserStats() {
    const std::string level = getCurrentLevelName();
    const unsigned previousScore = progression().getScoreForLevel(level);
    // Without a new best score nothing below is counted, and that includes the stat for spare
    // moves.
    if (previousScore >= mScore) return;

    engine::UserStatsManager& stats = globals().getUserStatsManager();
    for (const unsigned mark : SCORES_WITH_A_STAT) {
        // Counts the marks that this win crosses for the first time on this level: a best of 16000
        // beaten by 21000 raises the stat for 20000 but not the one for 15000.
        if (previousScore < mark && mScore >= mark) stats.incrementStat(SCORE_STAT_PREFIX + to_string(mark), 1);
    }
    // The progression remembers that the level has been counted, so repeated wins with moves to
    // spare raise the stat once per level.
    if (mMovesRemaining > SPARE_MOVES_TO_EXCEED &&
        !progression().hasCompletedWithMoreThanThreeMovesRemainingForLevel(level)) {
        stats.incrementStat(SPARE_MOVES_STAT, 1);
        progression().addCompletedWithMoreTHanThreeMovesRemainingForLevel(level);
    }
}

void LevelStatusManagerComponent::onLevelFail(const std::string& reason) {
    mLevelFailedSignal();

    float ratio = 0.0f;
    int remaining = 0;
    // Both arguments are filled in by the game mode, which must therefore exist on the owner when
    // a level fails.
    requireGameMode().getObjectiveStats(ratio, remaining);
    trackLevelStat(tracking::FAIL, reason, engine::toDecimalText(ratio, RATIO_DECIMALS), to_string(remaining));
}

// Quitting

void LevelStatusManagerComponent::handleQuitDialogButtonOnePress(stage::KeyCode /*key*/) {
    // Quitting counts as a failure, with its own reason. The failure signal and event come first,
    // and the lost dialog is left for the next step.
    onLevelFail(tracking::LEVEL_QUIT);
    requireGameMode().sendTrackCallOnLevelEnd();
    requireGameMode().trackTotalTimePlayed(true);
    BaseGameModeComponent::releaseHeldLife();
    trackQuitFlow(tracking::QUIT_LEVEL, tracking::CLICK);
    // The dialog whose button this is has yet to close itself.
    runAtNextStep([this] { goToLevelFailedDialog(); });
}

void LevelStatusManagerComponent::handleQuitDialogButtonTwoPress(stage::KeyCode key) {
    // The back key is logged as an extra event; the close event below is logged for the key and
    // the button alike.
    if (key == stage::KeyCode::Back) {
        globals().getTrackManager().logCount(tracking::FLOWS, tracking::SETTINGS, tracking::QUIT_LEVEL_CONFIRM,
                                             tracking::ANDROID_BACK, "", tracking::IN_LEVEL, tracking::ONE);
    }
    trackQuitFlow(tracking::DIALOG, tracking::CLOSE);
}

void LevelStatusManagerComponent::closeSettingsMenu() {
    engine::StateManager& states = globals().getStateManager();
    // Pops until the level's own state is on top. The running check also ends the loop once the
    // owner has left the scene, when its state might never come to the top and popping would go
    // on.
    while (getOwner()->isInSceneAndRunning() && states.getCurrentState().get() != getOwner()->getSceneState()) {
        states.popState();
    }
}

void LevelStatusManagerComponent::goToLevelFailedDialog() {
    // The covering states have to go first; closing them after the push would pop the lost dialog
    // as well.
    closeSettingsMenu();
    showLevelLostDialog(LEVEL_QUIT_SUBTITLE);
}

void LevelStatusManagerComponent::showLevelLostDialog(const std::string& description) {
    const auto dialog = globals().getSceneFactory().createSceneState(levelPaths::LEVEL_LOST_DIALOG);
    auto* const failure = dialog->getRoot()->getComponent<LevelFailedDialogComponent>();
    // The text is set before the dialog is pushed. A dialog without this component is still shown,
    // just without the description.
    if (failure && !description.empty()) failure->setDescription(description);
    globals().getStateManager().pushState(dialog);
}

// Analytics

std::string LevelStatusManagerComponent::getLevelStatsAttribute() const {
    return getLevelStatsAttribute(progression().getAttemptsForLevel(getCurrentLevelName()));
}

std::string LevelStatusManagerComponent::getLevelStatsAttribute(unsigned attempt) const {
    // Content version "7", attempt 2, 20 starting moves and bag 1 give
    // "content7_attempt2_totalmoves20_bag1". The moves are the tuned starting number, not those
    // remaining.
    return "content" + globals().getAssetManager().getContentVersion() + "_attempt" + to_string(attempt) +
           "_totalmoves" + to_string(getStartingNumberOfMoves()) + "_bag" + to_string(mBagNumber);
}

void LevelStatusManagerComponent::trackLevelStat(const std::string& kingdom, const std::string& phylum,
                                                 const std::string& className, const std::string& value) const {
    globals().getTrackManager().logCount(tracking::LEVEL_STATS, kingdom, phylum, className, getCurrentLevelName(),
                                         mLatestExtraPurchase, value, getLevelStatsAttribute());
}

void LevelStatusManagerComponent::trackLevelAttempts() const {
    const std::string level = getCurrentLevelName();
    // The additions stand for the win that is not yet stored: with 2 earlier successes and 3
    // attempts since the last one, the event says "3_success" and 4 attempts.
    const unsigned success = progression().getNumberOfSuccessfulAttemptsForLevel(level) + 1;
    const unsigned attemptsNeeded = progression().getNumberOfAttemptsSinceLastSuccessForLevel(level) + 1;
    globals().getTrackManager().logCount(tracking::LEVEL_STATS, "attempts", "success_number",
                                         to_string(success) + "_success", level, mLatestExtraPurchase,
                                         to_string(attemptsNeeded),
                                         getLevelStatsAttribute(progression().getAttemptsForLevel(level) + 1));
}

void LevelStatusManagerComponent::trackLevelWin() const {
    const BaseGameModeComponent& gameMode = requireGameMode();
    float ratio = 0.0f;
    int remaining = 0;
    gameMode.getObjectiveStats(ratio, remaining);

    trackLevelStat(tracking::SUCCESS, "moves_left", "", to_string(mMovesRemaining));
    // The remaining count goes below zero when the objective is exceeded, so the sign is turned:
    // -4 remaining is reported as an excess of 4. The game mode must have a win condition to
    // display here.
    trackLevelStat("excess_tiles", gameMode.getWinConditionToDisplay()->getEndConditionNameForStats(),
                   to_string(mLetterTilesCleared), to_string(-remaining));
    trackLevelStat("bonus_tiles", "created", "line_blast", to_string(mNumBonusTilesCreated));
    trackLevelStat("bonus_tiles", "used", "line_blast", to_string(mNumBonusTilesUsed));
    // One event for each power-up name in the tally, in the map's alphabetical order; an empty
    // tally sends none.
    for (const auto& [powerUp, uses] : mPowerUpUses) trackLevelStat("powerups", "used", powerUp, to_string(uses));
    globals().getInstallTrackerManager().logCompleteLevel(progression().getLastPlayedLevelNumber());
}

void LevelStatusManagerComponent::trackLevelScore(bool success) const {
    // The flag merely picks the label. Stars are worked out from the score, so they include any
    // that have not been announced yet.
    trackLevelStat("level_score", success ? tracking::SUCCESS : tracking::FAIL,
                   tracking::MASTERY_STAR_PREFIX + to_string(getMasteryLevelAchieved()), to_string(mScore));
}

void LevelStatusManagerComponent::trackQuitFlow(const std::string& phylum, const std::string& className) const {
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::QUIT_LEVEL, phylum, className,
                                         getCurrentLevelName());
}

}  // namespace game
