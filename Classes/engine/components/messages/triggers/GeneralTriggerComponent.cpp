/*
 * Plays a single serialized list on a message, or any list by direct call; both go through
 * trigger, so a disabled component ignores them.
 */
#include "engine/components/messages/triggers/GeneralTriggerComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(GeneralTriggerComponent);

void GeneralTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&GeneralTriggerComponent::mGeneralTriggers>("GeneralTriggers");
}

void GeneralTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    using OwnList = void (GeneralTriggerComponent::*)();
    // triggerMessages is overloaded, and the cast picks the version without arguments.
    registerMessage<static_cast<OwnList>(&GeneralTriggerComponent::triggerMessages)>(TRIGGER_MESSAGES_MESSAGE);
}

}  // namespace engine
