/*
 * Keeps the button input connected only between enabling and disabling, so the push depends on
 * this component's own enabled state.
 */
#include "engine/components/transitions/PushStateButtonComponent.h"

#include "engine/components/transitions/ButtonInput.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PushStateButtonComponent);

void PushStateButtonComponent::onEnabled() { ButtonInput<PushStateButtonComponent>::connect(this); }

void PushStateButtonComponent::onDisabled() { ButtonInput<PushStateButtonComponent>::disconnect(this); }

}  // namespace engine
