/*
 * Keeps several trigger lists under names and plays the one whose name arrives with the message,
 * through trigger, which ignores it while the component is disabled. The name is looked up first,
 * so an unknown one fails even then.
 */
#include "engine/components/messages/triggers/GeneralTriggersMapComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(GeneralTriggersMapComponent);

void GeneralTriggersMapComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&GeneralTriggersMapComponent::mTriggersMap>("TriggersMap");
}

void GeneralTriggersMapComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&GeneralTriggersMapComponent::triggerMessages>(TRIGGER_MESSAGES_MESSAGE);
}

const SerializedMessageTriggers& GeneralTriggersMapComponent::getTriggers(const std::string& name) const {
    // Checked here so that the failure names the owner and the missing list.
    ENGINE_ASSERT(hasTriggers(name), "TriggersMap of " + getOwner()->getName() + " has no list named " + name);
    return *mTriggersMap.at(name);
}

void GeneralTriggersMapComponent::triggerMessages(const std::string& name) {
    trigger(getTriggers(name).getMessageTriggers());
}

}  // namespace engine
