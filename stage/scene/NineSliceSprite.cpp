/*
 * Draws an image as three by three quads. The same insets cut the content size and the image
 * region, so borders that fit keep one unit per pixel and only the middle stretches. A region left
 * empty, by a failed load or by missing the image, draws nothing.
 */
#include "stage/scene/NineSliceSprite.h"

#include "stage/graphics/Renderer.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace stage {
namespace {

constexpr std::size_t SLICES = 3;

/// The four lines that cut a length into border, middle and border. Borders that do not fit shrink together.
std::array<float, SLICES + 1> cut(float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // A length of 30 with borders of 20 and 40 halves both: the cuts are 0, 10, 10 and 30, and the
    // middle is empty.
    const float shrink = borders > length ? length / borders : 1.0f;
    return {0.0f, firstBorder * shrink, length - lastBorder * shrink, length};
}

NineSliceSprite::Insets thirdsOf(Size size) {
    const Size third = size / SLICES;
    return {third.width, third.height, third.width, third.height};
}

}  // namespace

NineSliceSprite::NineSliceSprite() { setAnchorPoint({0.5f, 0.5f}); }

NineSliceSprite::NineSliceSprite(const std::string& imagePath) : NineSliceSprite() {
    setImage(imagePath);
    Node::setContentSize(mRegion.size);
}

void NineSliceSprite::setImage(const std::string& path, const Rect& region) {
    mTexture = Director::getInstance().getTextureCache().load(path);
    const Rect whole{{}, mTexture ? mTexture->getSize() : Size{}};
    mRegion = region.size.isEmpty() ? whole : region.intersection(whole);
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& toWorld) {
    const Size size = getContentSize();
    // An empty region also covers a missing texture, which is dereferenced below.
    if (mRegion.size.isEmpty() || size.isEmpty()) return;

    const Insets insets = mInsets.value_or(thirdsOf(mRegion.size));
    const auto x = cut(size.width, insets.left, insets.right);
    const auto down = cut(size.height, insets.top, insets.bottom);
    const auto u = cut(mRegion.size.width, insets.left, insets.right);
    const auto v = cut(mRegion.size.height, insets.top, insets.bottom);
    const Color4 color = getDisplayedColor();

    for (std::size_t row = 0; row < SLICES; ++row) {
        for (std::size_t column = 0; column < SLICES; ++column) {
            // The cuts count down from the top, but y goes up in the node: with a height of 90 and
            // a top inset of 30, row 0 spans y from 90 to 60 and shows the region's top 30 pixels.
            const Rect piece =
                Rect::spanning({x[column], size.height - down[row]}, {x[column + 1], size.height - down[row + 1]});
            const Rect pixels = Rect::spanning(mRegion.origin + Vec2{u[column], v[row]},
                                               mRegion.origin + Vec2{u[column + 1], v[row + 1]});
            renderer.draw(makeQuad(toWorld, piece, mTexture->toTextureCoordinates(pixels), color), {mTexture});
        }
    }
}

}  // namespace stage
