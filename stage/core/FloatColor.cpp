/*
 * Converts colours between hex text, floats and bytes, and blends them as floats. Six digits leave
 * alpha at its default of 1.
 */
#include "stage/core/FloatColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace stage {
namespace {

constexpr float FULL = 255;
constexpr int HEXADECIMAL = 16;
constexpr std::size_t CHANNEL_DIGITS = 2;

}  // namespace

std::optional<FloatColor> FloatColor::fromHex(std::string_view text) {
    if (text.size() != 3 * CHANNEL_DIGITS && text.size() != 4 * CHANNEL_DIGITS) return std::nullopt;

    FloatColor color;
    for (float* channel : {&color.r, &color.g, &color.b, &color.a}) {
        if (text.empty()) break;
        std::uint8_t value = 0;
        const char* end = text.data() + CHANNEL_DIGITS;
        // Two hex digits never exceed 255, so only a character that is no digit stops the parse
        // early, as in "4g".
        if (std::from_chars(text.data(), end, value, HEXADECIMAL).ptr != end) return std::nullopt;
        *channel = value / FULL;
        text.remove_prefix(CHANNEL_DIGITS);
    }
    return color;
}

Color4 FloatColor::toColor4() const {
    // Channels must lie within 0 to 1 to fit a byte; 0.5 gives 127.5, rounded to 128.
    const auto toByte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * FULL)); };
    return {toByte(r), toByte(g), toByte(b), toByte(a)};
}

FloatColor lerp(const FloatColor& from, const FloatColor& to, float progress) {
    // From 0.2 to 0.8 at progress 1.5, the blend reaches 1.1 and is held at 1.
    const auto mix = [progress](float a, float b) { return std::clamp(std::lerp(a, b, progress), 0.0f, 1.0f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace stage
