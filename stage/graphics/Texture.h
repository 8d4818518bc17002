#pragma once

#include "stage/core/Geometry.h"
#include "stage/core/RefCounted.h"
#include "stage/graphics/Image.h"

namespace stage {

/// An image to draw with, filtered linearly. It goes to the GPU when first drawn, so it can be made
/// and measured without a window.
class Texture : public RefCounted {
public:
    explicit Texture(Image image);
    ~Texture() override;

    /// In pixels.
    Size getSize() const { return mSize; }

    /// Whether coordinates outside 0 to 1 wrap around instead of stopping at the edge.
    void setRepeating(bool repeating);

    /// A region in pixels from the top left, as texture coordinates.
    Rect toTextureCoordinates(const Rect& pixels) const {
        return {{pixels.origin.x / mSize.width, pixels.origin.y / mSize.height},
                {pixels.size.width / mSize.width, pixels.size.height / mSize.height}};
    }

    /// For the renderer.
    void bind(int unit);

private:
    void upload();

    Image mImage;  ///< Emptied by the upload.
    Size mSize;
    unsigned mHandle = 0;
    bool mRepeating = false;
    bool mWrapChanged = true;
};

}  // namespace stage
