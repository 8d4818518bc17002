/*
 * Keeps a toggle button and the notification manager in step for one notification ID. The stored
 * setting flows to the toggle when the button enters the scene, and a toggle flows back to the
 * manager through onTapped.
 */
#include "game/UI/settings/ToggleNotificationsButtonComponent.h"

#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/notificationManager/NotificationManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(ToggleNotificationsButtonComponent);

void ToggleNotificationsButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ToggleNotificationsButtonComponent::mNotificationID>("NotificationID");
}

void ToggleNotificationsButtonComponent::onInitialize() {
    // Must be found before onAddedToScene, which uses the pointer without a check.
    mToggle = &getOwner()->requireComponent<engine::ToggleButtonComponent>("Button must have a ToggleButtonComponent");
    mToggle->getToggledSignal().connect<&ToggleNotificationsButtonComponent::onTapped>(this);
}

void ToggleNotificationsButtonComponent::onAddedToScene() {
    // Read again on each entry, so a setting changed elsewhere in the meantime is shown.
    mToggle->setToggledOn(globals().getNotificationManager().isNotificationEnabled(mNotificationID));
}

void ToggleNotificationsButtonComponent::onTapped(bool toggledOn, engine::ToggleButtonComponent*) {
    // While this component is disabled, a toggle is not stored.
    if (isEnabled()) globals().getNotificationManager().setNotificationEnabled(mNotificationID, toggledOn);
}

}  // namespace game
