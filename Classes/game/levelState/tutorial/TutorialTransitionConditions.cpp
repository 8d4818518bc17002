/*
 * Tells a tutorial when it may go on: one condition follows the gameboard's idle state, the other
 * looks at a level's start card. Both answer a query through checkCondition and announce
 * themselves through conditionMet, the first from a board signal, the second from a callback that
 * it schedules when added.
 */
#include "game/levelState/tutorial/TutorialTransitionConditions.h"

#include "engine/scenesCore/SceneState.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameboardIdleTransitionConditionComponent);
REGISTER_SERIALIZED_TYPE(StartCardPowerUpTransitionConditionComponent);

bool GameboardIdleTransitionConditionComponent::checkCondition() {
    const auto* const board = getRootComponent<GameboardComponent>();
    return board && board->isIdle();
}

void GameboardIdleTransitionConditionComponent::onAddedToScene() {
    requireRootComponent<GameboardComponent>("Scene should have a gameboard component")
        .getEnterIdleStateSignal()
        .connect<&BaseConditional::conditionMet>(this);
}

void GameboardIdleTransitionConditionComponent::onRemovedFromScene() {
    // The board is looked up again and may be gone by now, so its absence is tolerated here.
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getEnterIdleStateSignal().disconnect<&BaseConditional::conditionMet>(this);
    }
}

void StartCardPowerUpTransitionConditionComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&StartCardPowerUpTransitionConditionComponent::mPowerUp>("PowerUp");
    registerMember<&StartCardPowerUpTransitionConditionComponent::mAfterLevel>("AfterLevel");
}

bool StartCardPowerUpTransitionConditionComponent::checkCondition() {
    const engine::SceneState* const card = getOwner()->getSceneState();
    const auto parameters = card ? card->getSceneStateParameters<LevelStartDialogStateParameters>() : nullptr;
    // No scene state, no such parameters or an empty level name each yield false before the
    // level's metadata is looked up.
    if (!parameters || parameters->getLevelFileName().empty()) return false;
    // The item manager knows the power-up by directory and name together, while the level's
    // metadata is asked with the bare name.
    const std::string item = PowerUpItem::POWERUP_DIRECTORY + mPowerUp;
    return gameGlobals().getLevelProgressionManager().isLevelBeaten(mAfterLevel) &&
           gameGlobals().getItemManager().getQuantityWithTemporaryItems(item) > 0 &&
           !ConfigDataUtilities::getLevelMetaData(parameters->getLevelFileName()).isPowerUpDisabled(mPowerUp);
}

// At the next step, since the card hands its level to the state once it has been built.
void StartCardPowerUpTransitionConditionComponent::onAddedToScene() {
    runAtNextStep([this] {
        // The component looks by itself only this once, so a power-up gained later, with the card
        // still open, does not signal the condition.
        if (isConditionMet()) conditionMet();
    });
}

}  // namespace game
