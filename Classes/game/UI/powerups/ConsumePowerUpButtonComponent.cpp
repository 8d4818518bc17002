/*
 * Holds back a level button's taps until the board's hazard animation has ended, then lets a tap
 * create and activate the power-up. The base class decides first whether the button can be
 * touched, and only a touchable one is made to wait. The wait ends with the signal or with removal
 * from the scene, whichever comes first.
 */
#include "game/UI/powerups/ConsumePowerUpButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"

namespace game {
namespace {

engine::TouchComponent& touchOf(const engine::SceneObject& button) {
    return button.requireComponent<engine::TouchComponent>(
        "ConsumePowerUpButtonComponent is missing a TouchComponent!");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ConsumePowerUpButtonComponent);

void ConsumePowerUpButtonComponent::onAddedToScene() {
    BasePowerUpButtonComponent::onAddedToScene();
    engine::TouchComponent& touch = touchOf(*getOwner());
    // The base call must come before this test. A button whose touch it left off is not connected,
    // so the end of the animation cannot switch a locked button on.
    if (const auto* const board = getRootComponent<GameboardComponent>(); board && touch.isEnabled()) {
        touch.setEnabled(false);
        board->getHazardAnimationEndedSignal().connect<&ConsumePowerUpButtonComponent::onHazardAnimationEnded>(this);
    }
}

void ConsumePowerUpButtonComponent::onHazardAnimationEnded() {
    touchOf(*getOwner()).setEnabled(true);
    stopWaitingForOpening();
}

// Also runs on removal, when the wait may already be over or may never have begun.
void ConsumePowerUpButtonComponent::stopWaitingForOpening() {
    if (const auto* const board = getRootComponent<GameboardComponent>()) {
        board->getHazardAnimationEndedSignal().disconnect<&ConsumePowerUpButtonComponent::onHazardAnimationEnded>(this);
    }
}

void ConsumePowerUpButtonComponent::performTappedAction() {
    requireRootComponent<PowerUpManagerComponent>("Cannot use a powerup without a PowerUpManagerComponent")
        .createAndActivatePowerUp(getPowerUpItem().getSceneObjectPath());
}

std::string ConsumePowerUpButtonComponent::getLevelFileName() const {
    return gameGlobals().getLevelProgressionManager().getLastPlayedLevelName();
}

}  // namespace game
