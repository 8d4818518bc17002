/*
 * Turns a message into a switch of the owner's TouchComponent: on initialization each of the two
 * classes registers its handler under the message name read from the scene data, and the handler
 * looks the touch component up afresh and enables or disables it.
 */
#include "engine/components/touch/TouchSetDelegateComponents.h"

#include "engine/components/touch/TouchComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TouchSetDisabledDelegateComponent);
REGISTER_SERIALIZED_TYPE(TouchSetEnabledDelegateComponent);

void BaseTouchSetDelegateComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BaseTouchSetDelegateComponent::mMessageName>("MessageName");
}

TouchComponent& BaseTouchSetDelegateComponent::getTouchComponent() const {
    return getOwner()->requireComponent<TouchComponent>("No touch component defined!");
}

void TouchSetDisabledDelegateComponent::onInitialize() {
    // mMessageName must hold its serialized value by now, since this is the one place where it is
    // read.
    registerMessage<&TouchSetDisabledDelegateComponent::setDisabled>(mMessageName);
}

void TouchSetDisabledDelegateComponent::setDisabled() { getTouchComponent().setEnabled(false); }

void TouchSetEnabledDelegateComponent::onInitialize() {
    registerMessage<&TouchSetEnabledDelegateComponent::setEnabled>(mMessageName);
}

void TouchSetEnabledDelegateComponent::setEnabled() { getTouchComponent().setEnabled(true); }

}  // namespace engine
