#pragma once

#include "engine/components/bounds/IBounds.h"

namespace engine {

/// An upright rectangle. A segment passes through it by entering; one that starts inside and leaves does not.
class RectangleBounds : public IBounds {
public:
    RectangleBounds() = default;
    explicit RectangleBounds(const stage::Rect& rectangle) : mRectangle(rectangle) {}

    bool containsPoint(stage::Vec2 point) const override { return mRectangle.contains(point); }
    bool doesLineSegmentPassThroughBounds(stage::Vec2 start, stage::Vec2 end) const override;
    void setScale(float scale) override;

protected:
    void registerSerializedMembers() override;

private:
    stage::Rect mRectangle;
    stage::Rect mBaseRectangle;
};

}  // namespace engine
