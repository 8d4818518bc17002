#pragma once

#include "engine/components/bounds/IBounds.h"

namespace engine {

/// Any outline. Clockwise vertices report segments that enter it, counter-clockwise ones those that leave.
class PolygonBounds : public IBounds {
public:
    PolygonBounds() = default;
    explicit PolygonBounds(std::vector<stage::Vec2> vertices) : mVertices(std::move(vertices)) {}

    /// Takes x0, y0, x1, y1 and so on; an odd last number is ignored.
    void setSerializedVertices(const std::vector<float>& values);

    bool containsPoint(stage::Vec2 point) const override;
    bool doesLineSegmentPassThroughBounds(stage::Vec2 start, stage::Vec2 end) const override;
    void setScale(float scale) override;

protected:
    void registerSerializedMembers() override;

private:
    std::vector<stage::Vec2> mVertices;
    std::vector<stage::Vec2> mBaseVertices;
};

}  // namespace engine
