/*
 * Keeps a toggle button and a stored boolean preference in step. The stored value sets the toggle
 * when the owner enters the scene, and each later switch of the toggle is written back under the
 * same key. Both components must sit on one object, because the toggle is looked up on the owner.
 */
#include "engine/components/ui/PreferenceToggleButtonComponent.h"

#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PreferenceToggleButtonComponent);

void PreferenceToggleButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&PreferenceToggleButtonComponent::mPreferenceKey>("PreferenceKey");
}

void PreferenceToggleButtonComponent::onEnabled() {
    const auto& toggle =
        getOwner()->requireComponent<ToggleButtonComponent>("Button must have a ToggleButtonComponent");
    toggle.getToggledSignal().connectOnce<&PreferenceToggleButtonComponent::onTapped>(this);
}

void PreferenceToggleButtonComponent::onDisabled() {
    if (const auto* const toggle = getOwner()->getComponent<ToggleButtonComponent>()) {
        toggle->getToggledSignal().disconnect<&PreferenceToggleButtonComponent::onTapped>(this);
    }
}

void PreferenceToggleButtonComponent::onAddedToScene() {
    const bool isOn = globals().getPreferencesManager().getPreferenceBool(mPreferenceKey);
    // setToggledOn fires the toggled signal, so if onTapped is already connected, the value just
    // read is written back unchanged.
    if (auto* const toggle = getOwner()->getComponent<ToggleButtonComponent>()) toggle->setToggledOn(isOn);
}

void PreferenceToggleButtonComponent::onTapped(bool on, ToggleButtonComponent*) {
    globals().getPreferencesManager().setPreference(mPreferenceKey, on);
}

}  // namespace engine
