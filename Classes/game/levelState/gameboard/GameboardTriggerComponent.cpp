/*
 * Plays a serialized list of triggers when the board on the same object signals that it has been
 * initialized.
 */
#include "game/levelState/gameboard/GameboardTriggerComponent.h"

#include "game/levelState/gameboard/GameboardComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameboardTriggerComponent);

void GameboardTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&GameboardTriggerComponent::mFallInTriggers>("FallInTriggers");
}

void GameboardTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // The board must sit on this very object, not merely somewhere in the scene.
    const auto& gameboard =
        getOwner()->requireComponent<GameboardComponent>("Owner does not have a gameboard component");
    gameboard.getGameboardInitializedSignal().connect<&GameboardTriggerComponent::onTilesFallIn>(this);
}

}  // namespace game
