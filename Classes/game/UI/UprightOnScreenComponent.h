#pragma once

#include "game/UI/DeviceFollowerComponent.h"
#include "stage/core/Geometry.h"

namespace engine {
class AnchorComponent;
}

namespace game {

/// Keeps something pinned to the screen upright for the player as the device turns, such as a lesson's bubble: its
/// owner's anchor, written for a device held upright, is taken as a place on the screen that the player sees, and the
/// owner turns and moves there, never past the edges of the screen.
class UprightOnScreenComponent : public DeviceFollowerComponent {
public:
    void followOrientation(engine::DeviceOrientation orientation) override;

protected:
    void onStartFollowing() override;
    void onStopFollowing() override;

private:
    engine::AnchorComponent* mAnchor = nullptr;
    stage::Vec2 mUprightFractions;
    stage::Vec2 mUprightOffset;
};

}  // namespace game
