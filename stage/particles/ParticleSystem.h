#pragma once

#include <random>
#include <vector>

#include "stage/particles/ParticleRecipe.h"
#include "stage/scene/Node.h"

namespace stage {

class Texture;

/// Emits and draws particles, all in one batch. It emits from the start, and updates whenever it is in the scene.
class ParticleSystem : public Node {
public:
    /// The numbers are what property files write under "positionType".
    enum class PositionType {
        Attached = 0,  ///< Particles move with this node.
        Free = 1,      ///< Particles stay where in the world they were emitted.
    };

    /// "textureFileName" is taken as a whole path.
    explicit ParticleSystem(const PropertyMap& properties);

    /// Where in this node's space particles start.
    void setSourcePosition(Vec2 position) { mSourcePosition = position; }

    /// Removes all particles and starts emitting from the beginning.
    void reset();

    /// Ends the emission; the particles that are there live out their time.
    void stop() { mIsEmitting = false; }

    bool isEmitting() const { return mIsEmitting; }
    std::size_t getParticleCount() const { return mParticles.size(); }

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Particle {
        Vec2 birthplace;  ///< Where this node's origin was in the world.
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 0;
        float startSize = 0;
        float rotation = 0;
        float spin = 0;
        Color4 tint;
    };

    void move(float seconds);
    void emit(float seconds);
    Particle createParticle(Vec2 birthplace);
    float pick(ParticleRecipe::Range range);
    float sizeOf(const Particle& particle) const;
    Color4 colorOf(const Particle& particle) const;

    ParticleRecipe mRecipe;
    Ref<Texture> mTexture;
    PositionType mPositionType;
    Vec2 mSourcePosition;

    std::vector<Particle> mParticles;
    std::minstd_rand mRandom;
    bool mIsEmitting = false;
    float mSecondsLeft = 0;
    float mParticlesDue = 0;  ///< Carries the fraction from one frame to the next.
};

}  // namespace stage
