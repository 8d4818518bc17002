#pragma once

#include <limits>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {
class LabelComponent;
}

namespace game {

/// Counts its owner's label from one number to another.
class RollingCounterComponent : public engine::BaseTriggerComponent {
public:
    /// The clock is not wound back, so a second roll jumps to its end.
    void beginRollingCounter(int from, int to);

protected:
    void onRegisterSerializedMembers() override;
    void onRemovedFromScene() override { stopRolling(); }

private:
    void rollingUpdate(float seconds);
    void stopRolling();

    float mRollingDurationInSeconds = 0.0f;
    float mIncrementFrequencyInSeconds = 0.0f;
    engine::MessageTriggers mRollingFinishedTriggers;

    engine::LabelComponent* mLabel = nullptr;
    float mSecondsSinceWrite = std::numeric_limits<float>::infinity();
    float mElapsedSeconds = 0.0f;
    int mFrom = 0;
    int mTo = 0;
};

}  // namespace game
