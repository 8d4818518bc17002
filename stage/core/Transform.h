#pragma once

#include "stage/core/Geometry.h"

namespace stage {

/// An affine map from one 2D space into another, stated as where the axes and the origin land.
struct Transform {
    Vec2 xAxis{1.0f, 0.0f};
    Vec2 yAxis{0.0f, 1.0f};
    Vec2 origin;

    /// Scales, then turns clockwise, then moves to `position`. Quarter turns are exact.
    static Transform compose(Vec2 position, float clockwiseDegrees, Vec2 scale);

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    /// The upright rectangle that covers the mapped one.
    Rect applyToRect(const Rect& rect) const;

    /// The way back. A map that collapses the plane has none, and gives one that sends every point far away.
    Transform inverse() const;

    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
};

}  // namespace stage
