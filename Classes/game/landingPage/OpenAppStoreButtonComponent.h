#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Opens the game's page in the store when its owner is tapped.
class OpenAppStoreButtonComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTapped();

    engine::MessageTriggers mTriggers;
};

}  // namespace game
