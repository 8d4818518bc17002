#include "game/levelState/powerUps/PowerUpManagerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/powerUps/BasePowerUpComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(PowerUpManagerComponent);

void PowerUpManagerComponent::onInitialize() {
    const auto& board = getOwner()->requireComponent<GameboardComponent>("No gameboard component setup!");
    board.getGameboardInitializedSignal().connect<&PowerUpManagerComponent::onGameboardInitialized>(this);
    board.getCameraPanEndedSignal().connect<&PowerUpManagerComponent::onCameraPanEnded>(this);
}

void PowerUpManagerComponent::onRemovedFromScene() {
    if (const auto* const board = getOwner()->getComponent<GameboardComponent>()) {
        board->getGameboardInitializedSignal().disconnect<&PowerUpManagerComponent::onGameboardInitialized>(this);
    }
}

void PowerUpManagerComponent::onGameboardInitialized() {
    const auto parameters = getOwner()->getSceneState()->getSceneStateParameters<LevelStartStateParameters>();
    if (!parameters) return;
    for (const std::string& path : parameters->getAllPowerUpPaths()) createAndActivatePowerUp(path);
}

engine::SceneObject* PowerUpManagerComponent::createPowerUp(const std::string& path) {
    engine::SceneObject* const powerUp = engine::globals().getSceneFactory().createSceneObject(path);
    mActivePowerUps.emplace_back(powerUp);
    getOwner()->addChild(powerUp);
    mPowerUpCreatedSignal(powerUp);
    return powerUp;
}

void PowerUpManagerComponent::createAndActivatePowerUp(const std::string& path) {
    auto* const powerUp = createPowerUp(path)->getComponentDynamic<BasePowerUpComponent>();
    ENGINE_ASSERT(powerUp, "Created PowerUpTile is missing a PowerUpComponent!");
    powerUp->activate();
}

void PowerUpManagerComponent::removeActivePowerUp(engine::SceneObject* powerUp) {
    const auto isIt = [powerUp](const engine::SceneObject* active) { return active == powerUp; };
    if (std::ranges::none_of(mActivePowerUps, isIt)) return;
    powerUp->removeFromParent();
    mPowerUpRemovedSignal(powerUp);
    std::erase_if(mActivePowerUps, isIt);
}

BasePowerUpComponent* PowerUpManagerComponent::getLatestActivePowerUp() const {
    return mActivePowerUps.empty() ? nullptr : mActivePowerUps.back()->getComponentDynamic<BasePowerUpComponent>();
}

}  // namespace game
