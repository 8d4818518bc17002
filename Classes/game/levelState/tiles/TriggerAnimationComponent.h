#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Cracks a tile that takes several hits, by how many it has left. Its name sorts after `ClearOnTriggerComponent`, so
/// a hit has been counted by the time it arrives here.
class TriggerAnimationComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onTrigger();

    engine::MessageTriggers mReduceToTwoBreaksTriggers;
    engine::MessageTriggers mReduceToOneBreakTriggers;
    engine::MessageTriggers mLastBreakTriggers;
};

}  // namespace game
