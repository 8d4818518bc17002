#pragma once

#include <cstdint>

namespace stage {

struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    constexpr bool operator==(const Color3&) const = default;
};

/// A colour with straight (not premultiplied) alpha.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color3 rgb() const { return {r, g, b}; }
    constexpr bool operator==(const Color4&) const = default;
};

inline constexpr std::uint8_t OPAQUE = 255;
inline constexpr Color3 WHITE{255, 255, 255};
inline constexpr Color3 BLACK{0, 0, 0};
inline constexpr Color3 GRAY{160, 160, 160};

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = OPAQUE) { return {color.r, color.g, color.b, alpha}; }

/// The product of two channels, each read as a fraction of 255.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color4 modulate(Color4 a, Color4 b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b), modulate(a.a, b.a)};
}

/// The form that the GPU blends, in which filtering leaves no dark fringe around transparent areas.
constexpr Color4 premultiplied(Color4 color) { return modulate(color, {color.a, color.a, color.a, OPAQUE}); }

}  // namespace stage
