#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Sits beside the board, and plays its list as the level opens.
class GameboardTriggerComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTilesFallIn() { trigger(mFallInTriggers); }

    engine::MessageTriggers mFallInTriggers;
};

}  // namespace game
