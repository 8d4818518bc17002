#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "stage/core/FloatColor.h"
#include "stage/core/Geometry.h"
#include "stage/files/PropertyList.h"

namespace stage {

/// What a particle system emits and how it moves. docs/animation-formats.md explains the keys and their defaults.
struct ParticleRecipe {
    /// A value that differs from particle to particle, by up to `variance` on either side.
    struct Range {
        float middle = 0;
        float variance = 0;
    };

    explicit ParticleRecipe(const PropertyMap& properties);

    std::string texturePath;
    bool additive;

    std::size_t maxParticles;
    float burst;
    float emissionRate;
    float duration;  ///< Infinite for an emitter that never tires.

    Range life;
    Range angle;
    Range speed;
    Vec2 spread;
    Vec2 gravity;
    float drag;

    Range startSize;
    float endSize;  ///< Of a particle that started at the middle size; the others keep their proportion.
    Range rotation;
    Range spin;

    FloatColor startColor;
    FloatColor endColor;
    std::vector<Color4> tints;  ///< Never empty.
    float fadeIn;
};

}  // namespace stage
