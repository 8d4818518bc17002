#pragma once

#include <optional>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"
#include "stage/core/Geometry.h"

namespace engine {
class AnchorComponent;
}

namespace game {

/// Keeps a lesson's bubble upright for the player as the device turns: its owner's anchor, written for a device held
/// upright, is taken as a place on the screen that the player sees, and the bubble turns and moves there, never past
/// the edges of the screen.
class TutorialBubbleComponent : public engine::SceneComponent {
public:
    void followOrientation(engine::DeviceOrientation orientation);

protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    engine::AnchorComponent* mAnchor = nullptr;
    stage::Vec2 mUprightFractions;
    stage::Vec2 mUprightOffset;
};

}  // namespace game
