/*
 * Answers point and segment queries from one shared vertex list, which scaling rebuilds from an
 * unscaled copy.
 */
#include "engine/components/bounds/PolygonBounds.h"

#include "engine/components/bounds/IntersectionUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PolygonBounds);

void PolygonBounds::registerSerializedMembers() {
    registerReadOnlyMember<&PolygonBounds::setSerializedVertices>("Vertices");
}

void PolygonBounds::setSerializedVertices(const std::vector<float>& values) {
    mVertices.clear();
    for (std::size_t i = 0; i + 1 < values.size(); i += 2) mVertices.push_back({values[i], values[i + 1]});
}

// Inside means that a ray to the right crosses the outline an odd number of times.
bool PolygonBounds::containsPoint(stage::Vec2 point) const {
    bool isInside = false;
    // With no vertices `previous` wraps to a huge index, but the body never runs and the result is
    // false.
    for (std::size_t i = 0, previous = mVertices.size() - 1; i < mVertices.size(); previous = i++) {
        const stage::Vec2 a = mVertices[i];
        const stage::Vec2 b = mVertices[previous];
        // Using `>=` for both ends puts a vertex level with the point on one side only, and skips
        // level edges, which would divide by zero below.
        const bool spansRay = (a.y >= point.y) != (b.y >= point.y);
        if (spansRay && point.x <= (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) isInside = !isInside;
    }
    return isInside;
}

bool PolygonBounds::doesLineSegmentPassThroughBounds(stage::Vec2 start, stage::Vec2 end) const {
    return IntersectionUtilities::doesLineSegmentCrossOutline(start, end, mVertices);
}

void PolygonBounds::setScale(float scale) {
    // The first call keeps the unscaled outline, so 2 and then 3 gives 3 times the size, not 6.
    if (mBaseVertices.empty()) mBaseVertices = mVertices;
    mVertices = mBaseVertices;
    for (stage::Vec2& vertex : mVertices) vertex *= scale;
}

}  // namespace engine
