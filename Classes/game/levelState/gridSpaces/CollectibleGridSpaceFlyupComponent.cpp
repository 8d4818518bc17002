/*
 * Reports a collectible as collected only when the fly-up on the same owner finishes its
 * completing trigger list. It listens to the fly-up's signal from entering the scene until leaving
 * it.
 */
#include "game/levelState/gridSpaces/CollectibleGridSpaceFlyupComponent.h"

#include "game/animation/FlyupComponent.h"
#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(CollectibleGridSpaceFlyupComponent);

void CollectibleGridSpaceFlyupComponent::onAddedToScene() {
    const auto& flyup = getOwner()->requireComponent<FlyupComponent>("Must have FlyupComponent");
    flyup.getTriggersFinishedSignal().connect<&CollectibleGridSpaceFlyupComponent::onFlyupTriggersFinished>(this);
}

void CollectibleGridSpaceFlyupComponent::onRemovedFromScene() {
    // Entering demands a fly-up, but leaving only looks for one, so an owner that has already lost
    // it can still go.
    if (const auto* const flyup = getOwner()->getComponent<FlyupComponent>()) {
        flyup->getTriggersFinishedSignal().disconnect<&CollectibleGridSpaceFlyupComponent::onFlyupTriggersFinished>(
            this);
    }
}

void CollectibleGridSpaceFlyupComponent::onFlyupTriggersFinished(int listId) {
    if (listId == FlyupComponent::FLYUP_COMPLETE_TRIGGER_ID) getSceneRoot()->sendMessage(levelMessages::COLLECTED);
}

}  // namespace game
