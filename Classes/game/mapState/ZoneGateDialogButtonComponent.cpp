/*
 * Turns each of three messages into a run of the trigger list that content has set for it. The
 * sender picks the state; nothing is remembered here.
 */
#include "game/mapState/ZoneGateDialogButtonComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ZoneGateDialogButtonComponent);

void ZoneGateDialogButtonComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&ZoneGateDialogButtonComponent::mEnabledTriggers>("EnabledTriggers");
    registerMember<&ZoneGateDialogButtonComponent::mUnlockEnabledTriggers>("UnlockEnabledTriggers");
    registerMember<&ZoneGateDialogButtonComponent::mDisabledTriggers>("DisabledTriggers");
}

void ZoneGateDialogButtonComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    registerMessage<&ZoneGateDialogButtonComponent::onButtonEnabled>(MESSAGE_ENABLE);
    // Sent by ZoneGateDialogComponent to its request button once enough friends have answered.
    registerMessage<&ZoneGateDialogButtonComponent::onUnlockEnabled>(MESSAGE_UNLOCK_ENABLE);
    registerMessage<&ZoneGateDialogButtonComponent::onButtonDisabled>(MESSAGE_DISABLE);
}

}  // namespace game
