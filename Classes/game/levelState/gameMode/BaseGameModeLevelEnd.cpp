// How a level ends: the finale after a win; after a loss, the offer to play on or the dialog of the lost level.

#include <string>

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/BaseLoseEndConditionDialogData.h"
#include "game/globals/DynamicTuningManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"

namespace game {
namespace {

using engine::globals;
using Mode = BaseGameModeComponent;

}  // namespace

// The win is tested first, so a last move that completes the objective and also uses up the moves
// wins the level. A win needs all of its conditions, while a single lose condition is enough for a
// loss.
void BaseGameModeComponent::startLevelEndSequenceIfOver() {
    if (areAllConditionsMet(LevelEndType::Win)) {
        winLevel();
    } else if (isAnyConditionMet(LevelEndType::Lose)) {
        loseLevel();
    }
}

void BaseGameModeComponent::winLevel() {
    const LevelStatusManagerComponent& status = getLevelStatus();
    status.trackLevelAttempts();
    getGameboard().queueState<GameboardComponent::BeginFinaleState>();
    updateDynamicTuningRating(true);
    sendTrackCallOnLevelEnd();
    status.trackLevelWin();

    const bool dontSave = true;  // The finale saves the result.
    // The real life is added before releaseHeldLife takes away the one that was only shown: 4
    // owned and 1 held become 5 owned.
    gameGlobals().getItemManager().addToQuantity(ItemManager::ENERGY_KEY, 1, "level_win", dontSave);
    mLevelEndedSignal(LevelEndType::Win);
    // The total time is sent only when the scene exits, so it includes the finale. The handler
    // disconnects itself and so reports once.
    getOwner()->getSceneState()->getOnExitSignal().connect<&Mode::onSceneExited>(this);
    releaseHeldLife();
}

void BaseGameModeComponent::onSceneExited(engine::SceneState* state) {
    state->getOnExitSignal().disconnect<&Mode::onSceneExited>(this);
    // The win conditions keep their marks after winLevel, so this is reported as a success.
    trackTotalTimePlayed(false);
}

// It counts as a failed attempt even if the player then pays to play on.
void BaseGameModeComponent::loseLevel() {
    LevelStatusManagerComponent& status = getLevelStatus();
    // Read before the marks are cleared at the end of this method. front() needs a met lose
    // condition, which startLevelEndSequenceIfOver has just checked.
    const std::string offer = getEndConditionsMet(LevelEndType::Lose).front()->getDialogDataPath();
    // The blocked state stays until unblockGameboard takes it off the queue after a purchase.
    getGameboard().queueState<GameboardComponent::BlockedState>();
    getGameboard().setHeldForTheEnd(true);
    status.closeSettingsMenu();
    if (offer.empty()) {
        LevelStatusManagerComponent::showLevelLostDialog();
    } else {
        offerToPlayOn(offer);
    }

    updateDynamicTuningRating(false);
    sendTrackCallOnLevelEnd();
    status.onLevelFail(getReasonForLoss());
    status.trackLevelScore(false);
    // With an offer open the level may still go on, so the total time waits until the player gives
    // up or the level ends later.
    if (offer.empty()) trackTotalTimePlayed(false);

    mLevelEndedSignal(LevelEndType::Lose);
    // Must follow getReasonForLoss, which reads these marks. Left set, they would lose the level
    // again the next time the board rests, even after moves were bought.
    setEndConditionMapEntryByType(LevelEndType::Lose, false);
    releaseHeldLife();
}

// Takes the first met lose condition in order of adding, whereas the dialog is chosen by priority.
// With several met at once, the two can come from different conditions.
std::string BaseGameModeComponent::getReasonForLoss() const {
    const auto first = std::ranges::find_if(mEndConditions, [](const Entry& entry) {
        return entry.isMet && entry.condition->getType() == LevelEndType::Lose;
    });
    return first == mEndConditions.end() ? "" : first->condition->getEndConditionNameForStats();
}

void BaseGameModeComponent::offerToPlayOn(const std::string& dialogDataPath) {
    const auto dialog = globals().getSceneFactory().createSceneState(levelPaths::LOSE_END_CONDITION_DIALOG);
    ENGINE_ASSERT(dialog, "Unable to create Out Of Moves Dialog state!");

    // Shared with the dialog through its parameters. The member is kept so that the signals can be
    // disconnected once the player has chosen.
    mLoseDialogData =
        globals().getSerializedFactory().createSerializedObject<BaseLoseEndConditionDialogData>(dialogDataPath);
    // The data gets its status manager and its listeners before the dialog is pushed, so the
    // dialog never opens on data that is half set up.
    mLoseDialogData->setLevelStatusManager(&getLevelStatus());
    mLoseDialogData->getPurchaseCompletedSignal().connect<&Mode::onMovesPurchased>(this);
    mLoseDialogData->getGiveUpSignal().connect<&Mode::onGiveUpButtonPressed>(this);

    dialog->setSceneStateParameters(std::make_shared<LoseEndConditionStateParameters>(mLoseDialogData));
    globals().getStateManager().pushState(dialog);
}

void BaseGameModeComponent::onMovesPurchased() {
    getGameboard().setHeldForTheEnd(false);
    unblockGameboard();
    disconnectLoseEndConditionaDialogSignals();
}

// A board without words shuffles before it blocks, and a quick purchase must not cut the shuffle short instead.
void BaseGameModeComponent::unblockGameboard() {
    GameboardComponent& gameboard = getGameboard();
    if (gameboard.isInState<GameboardComponent::BlockedState>()) {
        gameboard.getStateChangedSignal().disconnect<&Mode::unblockGameboard>(this);
        gameboard.dequeueState();
    } else {
        // Tries again at the next change of state, as often as needed, until the board has reached
        // the blocked state. If the purchase comes during a shuffle, the shuffle ends, the board
        // blocks, and only then is the block removed.
        gameboard.getStateChangedSignal().connectOnce<&Mode::unblockGameboard>(this);
    }
}

void BaseGameModeComponent::onGiveUpButtonPressed() {
    disconnectLoseEndConditionaDialogSignals();
    trackTotalTimePlayed(false);
}

void BaseGameModeComponent::disconnectLoseEndConditionaDialogSignals() {
    // Emptying the member first makes a second call return early. The local pointer keeps the data
    // alive until both signals are disconnected, which matters because this runs inside one of
    // them.
    const auto dialogData = std::exchange(mLoseDialogData, nullptr);
    if (!dialogData) return;
    dialogData->getPurchaseCompletedSignal().disconnect<&Mode::onMovesPurchased>(this);
    dialogData->getGiveUpSignal().disconnect<&Mode::onGiveUpButtonPressed>(this);
}

void BaseGameModeComponent::updateDynamicTuningRating(bool won) {
    const LevelStatusManagerComponent& status = getLevelStatus();
    const std::string level = status.getCurrentLevelName();
    LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();

    // Counted before the rating is updated, so updateRating receives a number that includes this
    // attempt: 2 earlier attempts give 3. A loss followed by bought moves and a win passes here
    // twice and counts as two attempts.
    progression.incrementAttemptsForLevel(level, won);
    if (won) {
        progression.resetAttemptsSinceLastSuccessForLevel(level);
    } else {
        progression.incrementAttemptsSinceLastSuccessForLevel(level);
    }
    gameGlobals().getDynamicTuningManager().updateRating(won, status.getPar(), progression.getAttemptsForLevel(level),
                                                         progression.isLevelBeaten(level));
}

}  // namespace game
