#pragma once

#include <optional>
#include <string_view>

#include "stage/core/Color.h"

namespace stage {

/// A colour with channels from 0 to 1, for blending over time. White at first.
struct FloatColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "rrggbb" or "rrggbbaa".
    static std::optional<FloatColor> fromHex(std::string_view text);

    Color4 toColor4() const;

    constexpr bool operator==(const FloatColor&) const = default;
};

/// A progress beyond 0 to 1 overshoots, but no channel leaves its range.
FloatColor lerp(const FloatColor& from, const FloatColor& to, float progress);

}  // namespace stage
