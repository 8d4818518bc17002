/*
 * On each trigger message, asks the sibling ClearOnTriggerComponent how many triggers remain and
 * fires the matching set of message triggers. It keeps no count of its own.
 */
#include "game/levelState/tiles/TriggerAnimationComponent.h"

#include "game/levelState/LevelNames.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TriggerAnimationComponent);

void TriggerAnimationComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TriggerAnimationComponent::mReduceToTwoBreaksTriggers>("ReduceToTwoBreaksTriggers");
    registerMember<&TriggerAnimationComponent::mReduceToOneBreakTriggers>("ReduceToOneBreakTriggers");
    registerMember<&TriggerAnimationComponent::mLastBreakTriggers>("LastBreakTriggers");
}

void TriggerAnimationComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&TriggerAnimationComponent::onTrigger>(levelMessages::TRIGGER);
}

void TriggerAnimationComponent::onTrigger() {
    const auto& hits =
        getOwner()->requireComponent<ClearOnTriggerComponent>("Trigger animation needs a trigger component");
    // The count is what remains after this hit. A tile that needs three reads 2 on the first hit,
    // then 1, then 0, and plays one set each time; one that needs five plays nothing until its
    // third hit.
    switch (hits.getNumTriggersRemainingToClear()) {
        case 2:
            return trigger(mReduceToTwoBreaksTriggers);
        case 1:
            return trigger(mReduceToOneBreakTriggers);
        case 0:
            return trigger(mLastBreakTriggers);
        default:
            return;
    }
}

}  // namespace game
