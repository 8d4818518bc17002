/*
 * Sets up a level whose objective is a collection, lost by running out of moves. The condition is
 * made and listed in onInitialize, then completed in onAddedToScene.
 */
#include "game/levelState/gameMode/CollectionGameModeComponent.h"

#include "game/levelState/endConditions/CollectionEndCondition.h"
#include "game/levelState/gridSpaces/CollectibleGridSpaceComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(CollectionGameModeComponent);

void CollectionGameModeComponent::onRegisterSerializedMembers() {
    BaseGameModeComponent::onRegisterSerializedMembers();
    registerMember<&CollectionGameModeComponent::mNumberToCollect>("NumberToCollect");
}

void CollectionGameModeComponent::onInitialize() {
    BaseGameModeComponent::onInitialize();
    mCollection = std::make_shared<CollectionEndCondition>(mNumberToCollect, getOwner());
    setObjective(mCollection);
}

void CollectionGameModeComponent::onAddedToScene() {
    BaseGameModeComponent::onAddedToScene();
    // Needs the condition that onInitialize made, and comes after the base class has started the
    // session.
    mCollection->initialize();
}

bool CollectionGameModeComponent::shouldObjectiveObjectFlyup(const engine::SceneObject* object) const {
    // Only objects with this component fly to the HUD; cleared tiles without it stay behind.
    return object->getComponent<CollectibleGridSpaceComponent>() != nullptr;
}

}  // namespace game
