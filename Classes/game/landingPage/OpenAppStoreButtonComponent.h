#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/UI/TapButton.h"

namespace game {

/// Opens the game's page in the store when its owner is tapped.
class OpenAppStoreButtonComponent : public TapButton<engine::BaseTriggerComponent> {
protected:
    void onRegisterSerializedMembers() override;
    void onTapped() override;
    void onTouchComponentMissing() const override;

private:
    engine::MessageTriggers mTriggers;
};

}  // namespace game
