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

    /// Replaces the pixels under `image`, whose top left goes to (x, y). It must lie wholly inside.
    void paste(Image image, int x, int y) { mPatches.push_back({std::move(image), x, y}); }

    /// For the renderer.
    void bind(int unit);

private:
    struct Patch {
        Image image;
        int x = 0;
        int y = 0;
    };

    void upload();

    Image mImage;                 ///< Emptied by the upload.
    std::vector<Patch> mPatches;  ///< Waiting for the next `bind`.
    Size mSize;
    unsigned mHandle = 0;
    bool mRepeating = false;
    bool mWrapChanged = true;
};

}  // namespace stage
