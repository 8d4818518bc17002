/*
 * Plays a list when the pool's reset message arrives. The list goes through trigger, so a disabled
 * component skips it.
 */
#include "engine/components/messages/triggers/ResetForPoolTriggerComponent.h"

#include "engine/globals/poolManager/Pools.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ResetForPoolTriggerComponent);

void ResetForPoolTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&ResetForPoolTriggerComponent::mResetForPoolTriggers>("ResetForPoolTriggers");
}

void ResetForPoolTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    // The name is the pool's own constant, which keeps its spelling in one place.
    registerMessage<&ResetForPoolTriggerComponent::onTrigger>(SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

}  // namespace engine
