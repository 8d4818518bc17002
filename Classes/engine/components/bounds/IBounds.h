#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// A hit-test shape, in the node space of the object that is touched.
class IBounds : public Serialized {
public:
    virtual bool containsPoint(stage::Vec2 point) const = 0;
    virtual bool doesLineSegmentPassThroughBounds(stage::Vec2 start, stage::Vec2 end) const = 0;

    /// Relative to the size that the shape had when it was first scaled, so scales do not accumulate.
    virtual void setScale(float scale) = 0;
};

}  // namespace engine
