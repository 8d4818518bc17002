/*
 * Recognises swipes from two signals of the owner's touch component. The first records a start
 * time, and the second measures elapsed time and distance, then emits a direction if both limits
 * are met. The start time links the two handlers and is cleared once used.
 */
#include "engine/components/gesture/SwipeComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {
namespace {

using SwipeDirection = SwipeComponent::SwipeDirection;

/// The stroke is in view coordinates, y pointing down. An exact diagonal goes to the direction clockwise from it.
SwipeDirection directionOf(stage::Vec2 stroke) {
    // The uneven comparisons settle diagonals: (5, 5) is Down, (-5, 5) falls through to Left, (-5,
    // -5) is Up and (5, -5) is Right.
    if (stroke.y > 0 && stroke.x <= stroke.y && -stroke.x < stroke.y) return SwipeDirection::Down;
    if (stroke.y < 0 && stroke.x >= stroke.y && -stroke.x > stroke.y) return SwipeDirection::Up;
    return stroke.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SwipeComponent);

void SwipeComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&SwipeComponent::mSwipeMinDistance>("SwipeMinDistance");
    registerReadOnlyMember<&SwipeComponent::mSwipeMaxTime>("SwipeMaxTime");
}

void SwipeComponent::onInitialize() {
    const auto& touchComponent = getOwner()->requireComponent<TouchComponent>("Owner needs a touch component");
    touchComponent.getTouchBeganInsideSignal().connect<&SwipeComponent::onTouchBegan>(this);
    touchComponent.getTouchExitedSignal().connect<&SwipeComponent::onTouchExit>(this);
}

void SwipeComponent::onTouchBegan() { mStartTime = TimeUtilities::getCurrentTimeInMilliseconds(); }

void SwipeComponent::onTouchExit(stage::Touch* touch) {
    // Ignores an exit for which no start was recorded, including a second exit after the first has
    // cleared the time.
    if (mStartTime == 0) return;
    // Subtracting before the cast keeps precision, since a float cannot hold every large
    // millisecond count exactly.
    const auto elapsed =
        static_cast<float>(TimeUtilities::getCurrentTimeInMilliseconds() - std::exchange(mStartTime, 0));
    const stage::Vec2 stroke = touch->getLocationInView() - touch->getStartLocationInView();
    // Both limits are inclusive: with the defaults, 100 units in 200 ms still counts.
    if (elapsed <= mSwipeMaxTime && stroke.length() >= mSwipeMinDistance) mOnSwipeSignal(directionOf(stroke));
}

}  // namespace engine
