/*
 * Converts between encoded image bytes and a tightly packed RGBA pixel array, using SDL surfaces
 * as the step in between. Both directions prepare the codecs first and report failure through the
 * return value.
 */
#include "stage/graphics/Image.h"

#include <SDL_image.h>

#include <memory>
#include <mutex>

namespace stage {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The SDL calls below use a `Color4` array as RGBA32, so `Color4` must stay four bytes in the
// order red, green, blue, alpha.
constexpr int BYTES_PER_PIXEL = sizeof(Color4);
constexpr int BITS_PER_PIXEL = BYTES_PER_PIXEL * 8;

/// The codecs would otherwise set themselves up on first use, which is not safe across threads.
void prepareCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

Image Image::filled(int width, int height, Color4 color) {
    // Widened before multiplying: 50000 by 50000 pixels is 2.5 billion, more than an int holds.
    return {width, height, std::vector(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), color)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    if (bytes.empty()) return std::nullopt;

    prepareCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // `SDL_TRUE` makes the loader close the stream, also when decoding fails. The stream reads
    // straight from `bytes` without a copy.
    const SdlSurface decoded(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (!decoded) return std::nullopt;

    const SdlSurface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Image image = filled(rgba->w, rgba->h, {});
    // The format stays the same here; the call copies row by row because a surface may pad its
    // rows. The image's rows have no padding.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), image.width * BYTES_PER_PIXEL);
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (pixels.empty()) return false;

    prepareCodecs();
    // The surface only borrows the pixels, and saving only reads them.
    const SdlSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(pixels.data()), width, height, BITS_PER_PIXEL,
                                           width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace stage
