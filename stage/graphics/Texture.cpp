/*
 * Keeps an image in memory until its first bind, then moves it to the GPU. Pasted patches and wrap
 * changes are only recorded when requested and reach GL at the next bind, so those calls need no
 * window.
 */
#include "stage/graphics/Texture.h"

#include <GLES2/gl2.h>

namespace stage {
namespace {

void premultiply(Image& image) {
    for (Color4& pixel : image.pixels) {
        // Full alpha would leave the colour unchanged.
        if (pixel.a != OPAQUE) pixel = premultiplied(pixel);
    }
}

}  // namespace

Texture::Texture(Image image)
    : mImage(std::move(image)), mSize{static_cast<float>(mImage.width), static_cast<float>(mImage.height)} {}

Texture::~Texture() {
    if (mHandle != 0) glDeleteTextures(1, &mHandle);
}

void Texture::setRepeating(bool repeating) {
    mRepeating = repeating;
    mWrapChanged = true;
}

void Texture::bind(int unit) {
    // The unit must be active before `upload`, which binds to the active one.
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    if (mHandle == 0) upload();
    glBindTexture(GL_TEXTURE_2D, mHandle);

    // Applied in paste order, so a later patch covers an earlier one.
    for (auto& [image, x, y] : std::exchange(mPatches, {})) {
        premultiply(image);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }

    if (std::exchange(mWrapChanged, false)) {
        const GLint wrap = mRepeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
}

void Texture::upload() {
    Image image = std::exchange(mImage, {});
    premultiply(image);

    glGenTextures(1, &mHandle);
    glBindTexture(GL_TEXTURE_2D, mHandle);
    // GL's default minifying filter needs mipmaps; without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
}

}  // namespace stage
