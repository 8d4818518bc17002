#pragma once

#include <vector>

#include "stage/graphics/Texture.h"

namespace stage {

/// One picture of an atlas.
class SpriteFrame : public RefCounted {
public:
    SpriteFrame(Texture* texture, const Rect& pixels, float pixelsPerPoint = 1.0f)
        : mTexture(texture), mPixels(pixels), mPixelsPerPoint(pixelsPerPoint) {}

    Texture* getTexture() const { return mTexture; }

    /// Its place in the texture, in pixels from the top left.
    const Rect& getPixelRect() const { return mPixels; }
    Rect getTextureCoordinates() const { return mTexture->toTextureCoordinates(mPixels); }
    float getPixelsPerPoint() const { return mPixelsPerPoint; }

    /// In points.
    Size getSize() const { return mPixels.size / mPixelsPerPoint; }

private:
    Ref<Texture> mTexture;
    Rect mPixels;
    float mPixelsPerPoint;
};

/// Frames to show one after another, each for the same time; see `actions::animate`.
class FrameAnimation : public RefCounted {
public:
    FrameAnimation(std::vector<Ref<SpriteFrame>> frames, float frameDelay)
        : mFrames(std::move(frames)), mFrameDelay(frameDelay) {}

    const std::vector<Ref<SpriteFrame>>& getFrames() const { return mFrames; }

    /// Seconds per frame. A change does not affect actions already made.
    void setFrameDelay(float seconds) { mFrameDelay = seconds; }

    float getDuration() const { return mFrameDelay * static_cast<float>(mFrames.size()); }

private:
    std::vector<Ref<SpriteFrame>> mFrames;
    float mFrameDelay;
};

}  // namespace stage
