#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stage/core/Color.h"

namespace stage {

/// Pixels in memory, with straight alpha, the top row first. Usable on any thread.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    static Image filled(int width, int height, Color4 color);

    /// Tells the format from the bytes. Nothing when they are not a whole image.
    static std::optional<Image> decode(std::string_view bytes);

    bool savePng(const std::string& path) const;

    Color4& at(int x, int y) { return pixels[indexOf(x, y)]; }
    Color4 at(int x, int y) const { return pixels[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

}  // namespace stage
