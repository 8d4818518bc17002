/*
 * Tests a segment against another one, or against each edge of an outline in turn.
 */
#include "engine/components/bounds/IntersectionUtilities.h"

namespace engine::IntersectionUtilities {
namespace {

float cross(stage::Vec2 u, stage::Vec2 v) { return u.x * v.y - u.y * v.x; }

}  // namespace

bool doLineSegmentsIntersect(stage::Vec2 a, stage::Vec2 b, stage::Vec2 c, stage::Vec2 d) {
    const float alongEdge = cross(b - a, a - c);
    const float alongPath = cross(d - c, a - c);
    // The two values above are compared with this one and never divided by it, as it is 0 for
    // parallel segments.
    const float whole = cross(b - a, d - c);
    if (alongEdge < 0 || alongPath < 0 || alongEdge > whole || alongPath > whole) return false;

    // Segments on one line pass those tests however far apart they are.
    return whole > 0 || stage::Rect::spanning(a, b).intersects(stage::Rect::spanning(c, d));
}

// Only edges count: a segment that lies wholly inside gives false, and so does an empty outline.
bool doesLineSegmentCrossOutline(stage::Vec2 start, stage::Vec2 end, std::span<const stage::Vec2> vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The modulo closes the outline: with 4 vertices, the last edge runs from 3 back to 0.
        if (doLineSegmentsIntersect(start, end, vertices[i], vertices[(i + 1) % vertices.size()])) return true;
    }
    return false;
}

}  // namespace engine::IntersectionUtilities
