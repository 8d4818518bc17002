#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/UI/TapButton.h"

namespace game {

/// Claims today's gift, and switches itself off once that is gone.
class GrantClaimButtonComponent : public TapButton<engine::BaseTriggerComponent> {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override { updateEnabledState(); }
    void onTapped() override;

private:
    void updateEnabledState();

    engine::MessageTriggers mGrantedTriggers;
};

}  // namespace game
