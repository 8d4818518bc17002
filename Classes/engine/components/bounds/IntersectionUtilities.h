#pragma once

#include <span>

#include "stage/core/Geometry.h"

namespace engine::IntersectionUtilities {

/// One-sided: true when a→b crosses c→d from its left to its right (y up), or lies along it and overlaps it.
bool doLineSegmentsIntersect(stage::Vec2 a, stage::Vec2 b, stage::Vec2 c, stage::Vec2 d);

/// The same test against every edge of a closed outline.
bool doesLineSegmentCrossOutline(stage::Vec2 start, stage::Vec2 end, std::span<const stage::Vec2> vertices);

}  // namespace engine::IntersectionUtilities
