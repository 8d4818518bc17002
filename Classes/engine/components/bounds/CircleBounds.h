#pragma once

#include "engine/components/bounds/IBounds.h"

namespace engine {

/// Tests points only: never use one where a touch component looks for tunnelling.
class CircleBounds : public IBounds {
public:
    CircleBounds() = default;
    CircleBounds(stage::Vec2 center, float radius) : mCenter(center), mRadius(radius) {}

    bool containsPoint(stage::Vec2 point) const override;
    bool doesLineSegmentPassThroughBounds(stage::Vec2 start, stage::Vec2 end) const override;
    void setScale(float scale) override;

protected:
    void registerSerializedMembers() override;

private:
    stage::Vec2 mCenter;
    float mRadius = 0.0f;
    float mBaseRadius = 0.0f;
};

}  // namespace engine
