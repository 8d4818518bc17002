/*
 * Turns a texture, an atlas frame or a bare size into one textured or solid quad. The setters all
 * end in `setTextureRect`, which also sets the content size, and `draw` works from that rectangle.
 */
#include "stage/scene/Sprite.h"

#include "stage/graphics/Renderer.h"
#include "stage/graphics/SpriteFrame.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace stage {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

Sprite::Sprite(const std::string& imagePath) : Sprite() { setImage(imagePath); }

Sprite::Sprite(SpriteFrame* frame) : Sprite() { setSpriteFrame(frame); }

void Sprite::setImage(const std::string& path) { setTexture(Director::getInstance().getTextureCache().load(path)); }

void Sprite::setTexture(Texture* texture) {
    mTexture = texture;
    mFrame.reset();
    setTextureRect({{}, texture != nullptr ? texture->getSize() : Size{}});
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        setTexture(nullptr);
        return;
    }
    mFrame = frame;
    mTexture = frame->getTexture();
    // The rectangle is kept in points: a pixel origin of (64, 32) at 2 pixels per point is stored
    // as (32, 16), and `draw` multiplies it back.
    setTextureRect({frame->getPixelRect().origin / frame->getPixelsPerPoint(), frame->getSize()});
}

void Sprite::setTextureRect(const Rect& rect) {
    mTextureRect = rect;
    setContentSize(rect.size);
}

void Sprite::setShader(ShaderState* shader) { mShader = shader; }

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (mTextureRect.size.isEmpty()) return;

    Rect uv = WHOLE_TEXTURE;
    if (mTexture) {
        const float pixelsPerPoint = mFrame ? mFrame->getPixelsPerPoint() : 1.0f;
        uv = mTexture->toTextureCoordinates({mTextureRect.origin * pixelsPerPoint, mTextureRect.size * pixelsPerPoint});
    }
    // A negative width mirrors the picture: a span from 0.25 to 0.5 now starts at 0.5 and runs by
    // -0.25.
    if (mFlippedX) uv = {{uv.maxX(), uv.minY()}, {-uv.size.width, uv.size.height}};

    renderer.draw(makeQuad(toWorld, {{}, mTextureRect.size}, uv, getDisplayedColor()),
                  {.texture = mTexture, .shader = mShader});
}

}  // namespace stage
