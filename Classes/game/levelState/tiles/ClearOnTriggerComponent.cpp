/*
 * Counts a tile's remaining hits down on TRIGGER messages, and sends its owner a notice at one and
 * CLEAR at zero.
 */
#include "game/levelState/tiles/ClearOnTriggerComponent.h"

#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ClearOnTriggerComponent);

void ClearOnTriggerComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ClearOnTriggerComponent::mNumberOfUsesToClear>("NumberOfUsesToClear");
}

void ClearOnTriggerComponent::onInitialize() {
    registerMessage<&ClearOnTriggerComponent::onTrigger>(levelMessages::TRIGGER);
    registerMessage<&ClearOnTriggerComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
    // The count starts at 0, which onTrigger ignores, so it must be filled before the first hit.
    reset();
}

void ClearOnTriggerComponent::onTrigger() {
    if (mNumTriggersRemaining == 0) return;
    --mNumTriggersRemaining;
    // From 2, the first hit sends the notice and the second CLEAR; from 1, the first hit clears
    // with no notice.
    if (mNumTriggersRemaining == 1) {
        getOwner()->sendMessage(levelMessages::ONE_TRIGGER_REMAINING_TO_CLEAR);
    } else if (mNumTriggersRemaining == 0) {
        getOwner()->sendMessage(levelMessages::CLEAR);
    }
}

}  // namespace game
