#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Plays its list once, if the player has been asked to allow notifications or, by default, if not.
class HasRequestedLocalNotificationTriggerComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    bool mTriggerIfHasRequested = false;
    engine::MessageTriggers mTriggers;
};

}  // namespace game
