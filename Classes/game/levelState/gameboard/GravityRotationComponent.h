#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/levelState/gameboard/Direction.h"

namespace game {

/// Keeps its owner upright as the board's gravity turns, and plays a list each time that it does.
class GravityRotationComponent : public engine::BaseTriggerComponent {
public:
    static constexpr char MESSAGE_WAIT_RANDOM[] = "WaitRandom";
    static constexpr char MESSAGE_ROTATE_TO_GRAVITY[] = "RotateToGravity";

    float getRotatingAngle() const;
    void rotateToGravity();
    /// Pauses the list that is being sent, so that many objects do not all turn at the same moment.
    void waitRandom(float min, float max);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onGameboardGravityChanged(Direction gravity);

    bool mDisableAutomaticRotation = false;  ///< Leaves it to the list to send "RotateToGravity".
    engine::MessageTriggers mGravityChangedTriggers;
    float mRotateTime = 0.2f;
    Direction mGravity = Direction::Down;
};

}  // namespace game
