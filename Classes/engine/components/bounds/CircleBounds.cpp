/*
 * Tests points by squared distance, which needs no square root, and scales the radius from a
 * remembered base.
 */
#include "engine/components/bounds/CircleBounds.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(CircleBounds);

void CircleBounds::registerSerializedMembers() {
    registerMember<&CircleBounds::mCenter>("Center");
    registerMember<&CircleBounds::mRadius>("Radius");
}

bool CircleBounds::containsPoint(stage::Vec2 point) const {
    const double dx = point.x - mCenter.x;
    const double dy = point.y - mCenter.y;
    const double radius = mRadius;
    // Squaring would hide a negative radius, so it is refused first. A radius of 0 still contains
    // the centre.
    return radius >= 0 && dx * dx + dy * dy <= radius * radius;
}

bool CircleBounds::doesLineSegmentPassThroughBounds(stage::Vec2, stage::Vec2) const {
    logging::failAssertion("false", __FILE__, __LINE__, "Needs implementation");
}

void CircleBounds::setScale(float scale) {
    // A base of 0 means not yet scaled. A radius of 10 scaled by 2 and then by 3 becomes 20 and
    // then 30, not 60.
    if (mBaseRadius == 0.0f) mBaseRadius = mRadius;
    mRadius = mBaseRadius * scale;
}

}  // namespace engine
