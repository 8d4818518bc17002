#include "game/levelState/tutorial/TutorialTransitionConditions.h"

#include "game/levelState/gameboard/GameboardComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameboardIdleTransitionConditionComponent);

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
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getEnterIdleStateSignal().disconnect<&BaseConditional::conditionMet>(this);
    }
}

}  // namespace game
