#pragma once

#include <string>

#include "stage/core/Geometry.h"

namespace stage {

/// The device's screen, and how the world's points map onto its pixels.
class View {
public:
    static constexpr Size DEFAULT_FRAME_SIZE{640.0f, 1136.0f};
    static constexpr float DEFAULT_DPI = 320.0f;

    explicit View(std::string name, Size frameSize = DEFAULT_FRAME_SIZE, float dpi = DEFAULT_DPI);

    const std::string& getName() const { return mName; }

    /// In pixels.
    Size getFrameSize() const { return mFrameSize; }
    float getDpi() const { return mDpi; }

    /// Keeps the design's height and fits the width to the frame's shape, rounded up to whole points.
    void setFixedHeightDesignResolution(Size design);

    /// The part of the world on screen, from (0, 0). One point is one pixel until a design resolution is set.
    Size getVisibleSize() const { return mVisibleSize; }

    /// Pixels per point.
    float getScaleX() const { return mScale; }
    float getScaleY() const { return mScale; }

private:
    std::string mName;
    Size mFrameSize;
    Size mVisibleSize;
    float mDpi;
    float mScale = 1.0f;
};

}  // namespace stage
