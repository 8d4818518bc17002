#pragma once

#include <string>

#include "stage/scene/Node.h"

namespace stage {

class ShaderState;
class SpriteFrame;
class Texture;

/// Shows an image, or one frame of an atlas, anchored at its centre.
/// A new picture changes the content size and nothing else.
class Sprite : public Node {
public:
    /// Empty: size 0, nothing drawn.
    Sprite();
    explicit Sprite(const std::string& imagePath);
    explicit Sprite(SpriteFrame* frame);

    /// Loads through the texture cache. A missing or damaged image, like a null texture or frame, empties the sprite.
    void setImage(const std::string& path);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return mTexture; }

    void setSpriteFrame(SpriteFrame* frame);

    /// Null when the sprite shows a whole image, or nothing.
    SpriteFrame* getSpriteFrame() const { return mFrame; }

    /// The part of the texture shown, in points from its top left. Without a texture the sprite
    /// becomes a solid rectangle of this size.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return mTextureRect; }

    /// Mirrors the picture only, not the node's space or its children.
    void setFlippedX(bool flipped) { mFlippedX = flipped; }

    /// Null draws the plain picture.
    ShaderState* getShader() const { return mShader; }
    void setShader(ShaderState* shader);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Ref<Texture> mTexture;
    Ref<SpriteFrame> mFrame;
    Ref<ShaderState> mShader;
    Rect mTextureRect;
    bool mFlippedX = false;
};

}  // namespace stage
