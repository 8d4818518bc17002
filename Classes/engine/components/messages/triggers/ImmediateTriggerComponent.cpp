/*
 * Starts its list without waiting for a message, one step after initialization or after each entry
 * into the scene, depending on mCanTriggerRepeat.
 */
#include "engine/components/messages/triggers/ImmediateTriggerComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ImmediateTriggerComponent);

void ImmediateTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&ImmediateTriggerComponent::mTriggers>("Triggers");
    registerMember<&ImmediateTriggerComponent::mCanTriggerRepeat>("CanTriggerRepeat");
}

void ImmediateTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    if (!mCanTriggerRepeat) triggerMessage();
}

void ImmediateTriggerComponent::onAddedToScene() {
    if (mCanTriggerRepeat) triggerMessage();
}

void ImmediateTriggerComponent::triggerMessage() {
    // Whether the component is enabled is tested when the step comes, not when it is queued.
    runAtNextStep([this] { trigger(mTriggers); });
}

}  // namespace engine
