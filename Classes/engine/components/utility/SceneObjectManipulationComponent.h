#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Lets messages move, turn, hide and remove its owner. Durations come last, in seconds.
class SceneObjectManipulationComponent : public SceneComponent {
public:
    static constexpr char MOVE_OBJECT_TO_MESSAGE[] = "MoveObjectTo";
    static constexpr char MOVE_OBJECT_BY_MESSAGE[] = "MoveObjectBy";
    static constexpr char MOVE_OBJECT_RELATIVE_MESSAGE[] = "MoveObjectRelative";
    static constexpr char ROTATE_OBJECT_TO_MESSAGE[] = "RotateObjectTo";
    static constexpr char ROTATE_OBJECT_BY_MESSAGE[] = "RotateObjectBy";
    static constexpr char REMOVE_SELF_ONLY_IF_IN_GROUP[] = "RemoveSelfOnlyIfInGroup";
    static constexpr char RESET_POSITION_MESSAGE[] = "ResetPosition";
    static constexpr char SET_OBJECT_VISIBLE_MESSAGE[] = "SetObjectVisible";

    void moveObjectTo(float x, float y, float duration);
    void moveObjectBy(float dx, float dy, float duration);
    /// Relative to where the owner stood at initialization.
    void moveObjectRelative(float dx, float dy, float duration);
    void resetPosition(float duration) { moveObjectRelative(0.0f, 0.0f, duration); }
    void rotateObjectTo(float angle, float duration);
    void rotateObjectBy(float angle, float duration);
    void setObjectVisible(bool visible) { getOwner()->setVisible(visible); }
    void removeSelfOnlyIfInGroup(const std::string& group);

protected:
    void onInitialize() override;

private:
    stage::Vec2 mStartPosition;
};

}  // namespace engine
