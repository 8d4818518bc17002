/*
 * Turns a property map into a recipe whose counts and rates are never negative. Missing keys get
 * their defaults here, and some defaults come from fields read earlier, so the order of the
 * assignments matters.
 */
#include "stage/particles/ParticleRecipe.h"

#include <algorithm>
#include <limits>

namespace stage {
namespace {

constexpr int DEFAULT_MAX_PARTICLES = 256;
constexpr int MOST_PARTICLES = 10'000;
constexpr float DEFAULT_SIZE = 16;
constexpr float UPWARDS = 90;

FloatColor toColor(const Property& text, const FloatColor& fallback = {}) {
    return FloatColor::fromHex(text.asString()).value_or(fallback);
}

}  // namespace

ParticleRecipe::ParticleRecipe(const PropertyMap& properties) {
    const auto entry = [&](std::string_view key) -> const Property& { return property(properties, key); };
    // For "life" this reads "life" and "lifeVariance"; only the middle takes the fallback.
    const auto range = [&](const std::string& key, float fallback) {
        return Range{entry(key).asFloat(fallback), entry(key + "Variance").asFloat()};
    };

    texturePath = entry("textureFileName").asString();
    additive = entry("additive").asBool();

    // Clamped while still signed: -5 becomes 0, where a conversion to `std::size_t` would make it
    // huge.
    maxParticles = std::clamp(entry("maxParticles").asInt(DEFAULT_MAX_PARTICLES), 0, MOST_PARTICLES);
    burst = std::max(entry("burst").asFloat(), 0.0f);
    emissionRate = std::max(entry("emissionRate").asFloat(), 0.0f);
    // A missing duration reads as -1 and, like any negative one, means endless; 0 stays 0.
    duration = entry("duration").asFloat(-1);
    if (duration < 0) duration = std::numeric_limits<float>::infinity();

    life = range("life", 1);
    angle = range("angle", UPWARDS);
    speed = range("speed", 0);
    spread = {entry("spreadX").asFloat(), entry("spreadY").asFloat()};
    gravity = {entry("gravityX").asFloat(), entry("gravityY").asFloat()};
    drag = entry("drag").asFloat();

    startSize = range("startSize", DEFAULT_SIZE);
    endSize = entry("endSize").asFloat(startSize.middle);
    rotation = range("rotation", 0);
    spin = range("spin", 0);

    startColor = toColor(entry("startColor"));
    endColor = toColor(entry("endColor"), startColor);
    for (const Property& tint : entry("tints").asArray()) tints.push_back(toColor(tint).toColor4());
    // Particles pick a tint by the remainder of the list's size, which must not be 0.
    if (tints.empty()) tints.push_back(withAlpha(WHITE));
    fadeIn = entry("fadeIn").asFloat();
}

}  // namespace stage
