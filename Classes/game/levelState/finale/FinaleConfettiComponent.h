#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Lets the finale pop a firework tile. Its list must clear the tile, and may be played more than once.
class FinaleConfettiComponent : public engine::BaseTriggerComponent {
public:
    /// The finale waits until all of its members have gone.
    static constexpr char CONFETTI_GROUP[] = "ConfettiGroup";

    void playConfetti() { trigger(mFinaleTriggers); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    engine::MessageTriggers mFinaleTriggers;
};

}  // namespace game
