/*
 * Compares the notification manager's answer with a serialized flag once, on initialization, and
 * plays a trigger list if the two agree.
 */
#include "game/UI/settings/HasRequestedLocalNotificationTriggerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/notificationManager/NotificationManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(HasRequestedLocalNotificationTriggerComponent);

void HasRequestedLocalNotificationTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&HasRequestedLocalNotificationTriggerComponent::mTriggerIfHasRequested>("TriggerIfHasRequested");
    registerMember<&HasRequestedLocalNotificationTriggerComponent::mTriggers>("Triggers");
}

void HasRequestedLocalNotificationTriggerComponent::onInitialize() {
    // The base goes first because its "Wait" message has to be in place before the list below is
    // played.
    BaseTriggerComponent::onInitialize();
    // With the flag at false, a stored request gives true == false and nothing plays.
    if (globals().getNotificationManager().hasRequestedLocalNotifPermissions() == mTriggerIfHasRequested)
        trigger(mTriggers);
}

}  // namespace game
