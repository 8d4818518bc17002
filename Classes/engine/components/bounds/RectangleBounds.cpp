/*
 * Answers bounds queries for a rectangle by handing its corners to the shared outline test, and
 * scales it from a stored original.
 */
#include "engine/components/bounds/RectangleBounds.h"

#include "engine/components/bounds/IntersectionUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(RectangleBounds);

void RectangleBounds::registerSerializedMembers() { registerMember<&RectangleBounds::mRectangle>("Rectangle"); }

bool RectangleBounds::doesLineSegmentPassThroughBounds(stage::Vec2 start, stage::Vec2 end) const {
    const stage::Rect& box = mRectangle;
    // The order matters: with y up these corners run clockwise, which makes the one-sided test
    // report entering segments.
    const stage::Vec2 clockwiseCorners[] = {
        {box.minX(), box.minY()}, {box.minX(), box.maxY()}, {box.maxX(), box.maxY()}, {box.maxX(), box.minY()}};
    return IntersectionUtilities::doesLineSegmentCrossOutline(start, end, clockwiseCorners);
}

void RectangleBounds::setScale(float scale) {
    // A zero base size means nothing is stored yet. Origin and size both scale, so an origin of
    // -10 at scale 2 becomes -20.
    if (mBaseRectangle.size == stage::Size()) mBaseRectangle = mRectangle;
    mRectangle = {mBaseRectangle.origin * scale, mBaseRectangle.size * scale};
}

}  // namespace engine
