/*
 * Shows golf players an animated hint to turn the device when the token rests against the wall
 * below it, or stays one space away after a word. When the board becomes idle, the token's
 * position is recorded, the old hint and timer are dropped, and a new wait starts if a hint is
 * due. Selecting tiles, leaving the idle state or covering the scene removes the hint; the
 * opposite events check again. While a tilt hint is due, the word hint is disabled. One action,
 * mHintAction, serves both the waits and the delayed check after a power-up.
 */
#include "game/levelState/hints/TiltHintComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/GolfGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/hints/HintFormationComponent.h"
#include "game/levelState/hints/TiltHintData.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "stage/actions/Action.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(TiltHintComponent);

void TiltHintComponent::onInitialize() {
    mTiltHintData = &engine::config<TiltHintData>(TiltHintData::CONFIG_KEY);
    // The presence of a tutorial component counts as a running tutorial until its completion
    // signal arrives.
    mIsTutorialRunning = getOwner()->getComponent<TutorialComponent>() != nullptr;
    turnOffTiltHintPreferenceIfTargetLevelReached();
}

void TiltHintComponent::turnOffTiltHintPreferenceIfTargetLevelReached() const {
    const std::string& level = mTiltHintData->getLevelNameToTurnOffHintPreference();
    const LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    // An empty name in the configuration turns this off. The preference is written only while the
    // level has no attempts, so once attempts are counted, a later change of the preference
    // stands.
    if (!level.empty() && level == progression.getLastPlayedLevelName() &&
        progression.getAttemptsForLevel(level) == 0) {
        globals().getPreferencesManager().setPreference(engine::preferences::TILT_HINTS_ENABLED, false);
    }
}

void TiltHintComponent::onEnabled() {
    // Objects and components that this scene does not have are passed over, so the hint can sit in
    // levels without power-ups or a tutorial.
    if (const engine::SceneState* const state = getOwner()->getSceneState()) {
        state->getOnExitSignal().connectOnce<&TiltHintComponent::onSceneStateExit>(this);
        state->getOnEnterSignal().connectOnce<&TiltHintComponent::onSceneStateEnter>(this);
    }
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getEnterIdleStateSignal().connectOnce<&TiltHintComponent::onEnterIdle>(this);
        gameboard->getExitIdleStateSignal().connectOnce<&TiltHintComponent::removeHintAndStopTimer>(this);
    }
    if (const auto* const selection = getRootComponent<TileSelectionComponent>()) {
        selection->getTileAddedSignal().connectOnce<&TiltHintComponent::onTileAdded>(this);
        selection->getLastTileRemovedSignal().connectOnce<&TiltHintComponent::onTileRemoved>(this);
    }
    if (const auto* const words = getRootComponent<WordFormationComponent>()) {
        words->getValidWordPlayedSignal().connectOnce<&TiltHintComponent::onValidWordPlayed>(this);
    }
    if (const auto* const powerUps = getRootComponent<PowerUpManagerComponent>()) {
        powerUps->getPowerUpCreatedSignal().connectOnce<&TiltHintComponent::onPowerUpCreated>(this);
        powerUps->getPowerUpRemovedSignal().connectOnce<&TiltHintComponent::onPowerUpRemoved>(this);
    }
    if (const auto* const tutorial = getOwner()->getComponent<TutorialComponent>()) {
        tutorial->getTutorialCompleteSignal().connectOnce<&TiltHintComponent::onTutorialComplete>(this);
    }
}

void TiltHintComponent::onDisabled() {
    // Done before disconnecting, so neither a pending wait nor the current hint outlives the
    // enabled state.
    removeHintAndStopTimer();
    if (const engine::SceneState* const state = getOwner()->getSceneState()) {
        state->getOnExitSignal().disconnect<&TiltHintComponent::onSceneStateExit>(this);
        state->getOnEnterSignal().disconnect<&TiltHintComponent::onSceneStateEnter>(this);
    }
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getEnterIdleStateSignal().disconnect<&TiltHintComponent::onEnterIdle>(this);
        gameboard->getExitIdleStateSignal().disconnect<&TiltHintComponent::removeHintAndStopTimer>(this);
    }
    if (const auto* const selection = getRootComponent<TileSelectionComponent>()) {
        selection->getTileAddedSignal().disconnect<&TiltHintComponent::onTileAdded>(this);
        selection->getLastTileRemovedSignal().disconnect<&TiltHintComponent::onTileRemoved>(this);
    }
    if (const auto* const words = getRootComponent<WordFormationComponent>()) {
        words->getValidWordPlayedSignal().disconnect<&TiltHintComponent::onValidWordPlayed>(this);
    }
    if (const auto* const powerUps = getRootComponent<PowerUpManagerComponent>()) {
        powerUps->getPowerUpCreatedSignal().disconnect<&TiltHintComponent::onPowerUpCreated>(this);
        powerUps->getPowerUpRemovedSignal().disconnect<&TiltHintComponent::onPowerUpRemoved>(this);
    }
}

// Whether a hint is due

GameboardComponent& TiltHintComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
}

engine::SceneObject* TiltHintComponent::getToken() const {
    const auto* const groups = getRootComponent<engine::GroupsManagerComponent>();
    const auto* const tokens = groups ? groups->getGroup(levelGroups::of<TokenTileComponent>()) : nullptr;
    // With several tokens on the board, only the first of the group is followed.
    return tokens ? tokens->front() : nullptr;
}

int TiltHintComponent::calculateTokenDistanceToWall() const {
    const GridSpaceComponent* const cell = TileComponent::gridSpaceOf(getToken());
    // Counted from the token's cell towards Down. Without a cell the result is -1, which matches
    // neither distance that calls for a hint.
    return cell ? getGameboard().getNumGridSpacesToOffGridSpace(cell->getGridX(), cell->getGridY(), Direction::Down)
                : -1;
}

bool TiltHintComponent::areTiltHintsWanted() const {
    const auto* const powerUps = getRootComponent<PowerUpManagerComponent>();
    // An active power-up holds tilt hints back, whatever the experiment and the preference say.
    if (powerUps && powerUps->getLatestActivePowerUp()) return false;
    return !mIsTutorialRunning && globals().getExperiment().isEnabled(engine::experiments::TILT_HINT) &&
           globals().getPreferencesManager().getPreferenceBool(engine::preferences::TILT_HINTS_ENABLED);
}

TiltHintComponent::HintType TiltHintComponent::calculateStateForTiltHint() const {
    const auto* const golf = getRootComponent<GolfGameModeComponent>();
    // Requiring the golf mode here is what lets playHintAnimation use that component without
    // checking for it: its timer starts only for a type other than None.
    if (!golf || !areTiltHintsWanted() || !getGameboard().isIdle()) return HintType::None;

    const int distance = calculateTokenDistanceToWall();
    if (distance == 0) return HintType::TokenAgainstWall;
    // One space away is not enough by itself. The player must have played a word since the token
    // was first seen there, and the goal must lie in a direction other than Down.
    if (distance == 1 && mWallState == WallState::OneAwayAfterWord &&
        golf->getDirectionToNearestGoal() != Direction::Down) {
        return HintType::TokenOneAwayFromWall;
    }
    return HintType::None;
}

void TiltHintComponent::updateWallState() {
    const GridSpaceComponent* const cell = TileComponent::gridSpaceOf(getToken());
    // A different cell voids what was recorded. Suppose the token comes to rest one space from the
    // wall: the state becomes OneAway, and a valid word makes it OneAwayAfterWord. If the token is
    // in the same cell at the next idle, that state survives and the hint is due. If it has moved
    // to another cell one space away, the state returns to OneAway and another word is needed.
    if (cell != mTokenGridSpace) mWallState = WallState::None;
    if (mWallState == WallState::None && calculateTokenDistanceToWall() == 1) {
        mWallState = WallState::OneAway;
        // Stored only along with OneAway, so it names the cell that the state speaks of, not
        // simply the last one seen.
        mTokenGridSpace = cell;
    }
}

// Showing it

void TiltHintComponent::tryStartHintTimer() {
    // A disabled component also leaves the word hint as it is.
    if (!isEnabled()) return;
    const HintType type = calculateStateForTiltHint();
    // Runs for None as well, since that is how the word hint is given back once no tilt hint is
    // due.
    setWordHintSilenced(type != HintType::None);
    if (type != HintType::None) playHintAfter(mTiltHintData->getTimeUntilHint(type), type);
}

void TiltHintComponent::setWordHintSilenced(bool silenced) {
    auto* const wordHint = getRootComponent<HintFormationComponent>();
    // Others disable the word hint too, so it is only enabled again by whoever disabled it.
    if (wordHint && (silenced || mHasDisabledWordHint)) wordHint->setEnabled(!silenced);
    // Remembered even when there was nothing to disable. Releasing twice has no further effect:
    // the second call finds false here and leaves the word hint to others, such as the tutorial.
    mHasDisabledWordHint = silenced;
}

void TiltHintComponent::playHintAfter(float seconds, HintType type) {
    // Only one wait may be pending, since mHintAction can refer to just one.
    stopTimer();
    mHintAction = runAfterDelay(seconds, [this, type] { playHintAnimation(type); });
}

void TiltHintComponent::playHintAnimation(HintType type) {
    // Read again in each round, so a repeated hint points to where the goal lies now. The type
    // stays as it was when the wait began and selects only the pause.
    const Direction direction = getRootComponent<GolfGameModeComponent>()->getDirectionToNearestGoal();
    // Returning here also ends the series, because the next round is scheduled at the bottom.
    if (direction == Direction::None || direction == Direction::Down) return;  // No turn would help.

    mHint = globals().getSceneFactory().createSceneObject(TiltHintData::getHintObjectPath(direction));
    // The hint may leave the scene by itself, and mHint must not go on referring to it then.
    mHint->getRemovedFromSceneSignal().connectOnce<&TiltHintComponent::forgetHint>(this);
    const auto& layers = requireRootComponent<engine::LayerManagerComponent>("Missing LayerManagerComponent");
    layers.getLayer(GameboardComponent::FOREGROUND_LAYER)->addChild(mHint);
    // The pause runs from the start of this hint, so the next may appear before this one has gone.
    playHintAfter(mTiltHintData->getTimeBetweenHintAnimations(type), type);
}

// An earlier hint may leave while a later one still shows.
void TiltHintComponent::forgetHint() {
    // Clears the reference only if the hint it names is the one that has left; a newer one that is
    // still running must stay removable.
    if (mHint && !mHint->isRunning()) mHint = nullptr;
}

void TiltHintComponent::stopTimer() { getOwner()->stopAction(std::exchange(mHintAction, nullptr)); }

void TiltHintComponent::removeHintAndStopTimer() {
    stopTimer();
    // Cleared before the removal, whose signal calls forgetHint; that then finds nothing left to
    // do.
    if (engine::SceneObject* const hint = std::exchange(mHint, nullptr)) hint->removeFromParent();
}

// Events

void TiltHintComponent::onSceneStateExit() {
    mIsCovered = true;
    removeHintAndStopTimer();
}

void TiltHintComponent::onSceneStateEnter() {
    // Only a return after an exit starts the timer. When the scene is entered for the first time,
    // the start is left to onEnterIdle.
    if (std::exchange(mIsCovered, false)) tryStartHintTimer();
}

void TiltHintComponent::onEnterIdle() {
    // Must come before tryStartHintTimer, which decides by the wall state.
    updateWallState();
    removeHintAndStopTimer();
    tryStartHintTimer();
}

void TiltHintComponent::onValidWordPlayed() {
    // Only OneAway advances. With None no position was recorded, and further words change nothing
    // once the state is OneAwayAfterWord.
    if (mWallState == WallState::OneAway) mWallState = WallState::OneAwayAfterWord;
}

void TiltHintComponent::onTileAdded() {
    // Lets onTileRemoved tell the end of a selection from a removal that followed none.
    mIsSwiping = true;
    removeHintAndStopTimer();
}

void TiltHintComponent::onTileRemoved() {
    // The flag is cleared as it is read, so one selection restarts the wait at most once.
    if (std::exchange(mIsSwiping, false)) tryStartHintTimer();
}

// The power-up still counts as active while its removal is announced.
void TiltHintComponent::onPowerUpRemoved() {
    stopTimer();
    // Waiting a step lets the power-up stop counting as active, or areTiltHintsWanted would refuse
    // the hint. Kept in mHintAction so that whatever stops the timer also cancels this check.
    mHintAction = runAtNextStep([this] { tryStartHintTimer(); });
}

void TiltHintComponent::onTutorialComplete() {
    // Cleared first, because the check on the next line refuses hints while it is set.
    mIsTutorialRunning = false;
    tryStartHintTimer();
}

}  // namespace game
