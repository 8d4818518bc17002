#pragma once

#include <optional>
#include <string>

#include "stage/scene/Node.h"

namespace stage {

class Texture;

/// A panel that stretches an image to its content size while the corners keep their shape.
/// Anchored at its centre. Its nine pieces are drawn as one batch.
class NineSliceSprite : public Node {
public:
    /// How far the fixed border reaches into the image from each edge, in pixels.
    struct Insets {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
    };

    /// Empty: nothing is drawn.
    NineSliceSprite();

    /// Starts at the image's own size.
    explicit NineSliceSprite(const std::string& imagePath);

    /// Slices another image, keeping the size and the insets. The region is in pixels from the top
    /// left and is cut to the image; none, or an empty one, stands for the whole image.
    void setImage(const std::string& path, const Rect& region = {});
    Texture* getTexture() const { return mTexture; }

    /// Without insets, the image is sliced into thirds.
    void setInsets(const Insets& insets) { mInsets = insets; }

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> mTexture;
    Rect mRegion;
    std::optional<Insets> mInsets;
};

}  // namespace stage
