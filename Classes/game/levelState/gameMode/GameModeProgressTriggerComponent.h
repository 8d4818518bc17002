#pragma once

#include <memory>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

class BaseLevelEndCondition;

/// Plays its triggers when the displayed objective makes progress. A burst of progress is played once more after a
/// pause, not once for each step.
class GameModeProgressTriggerComponent : public engine::BaseTriggerComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onProgress() { mIsProgressPending = true; }
    void update(float seconds);

    engine::MessageTriggers mTriggers;
    float mProgressDisplayDelay = 0.3f;
    std::shared_ptr<BaseLevelEndCondition> mWinCondition;
    bool mIsProgressPending = false;
    float mCountdown = 0.0f;
};

}  // namespace game
