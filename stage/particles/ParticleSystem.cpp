/*
 * Simulates particles and draws each as one quad. An update first moves the living and removes
 * those whose life is over, then emits, so a newborn is first drawn at age 0. `mParticlesDue`
 * carries the burst and the fractions of a steady rate to the next emission. Size and colour are
 * worked out from age when drawing, not stored.
 */
#include "stage/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "stage/core/Clock.h"
#include "stage/files/Files.h"
#include "stage/graphics/Renderer.h"
#include "stage/graphics/TextureCache.h"
#include "stage/scene/Director.h"

namespace stage {

ParticleSystem::ParticleSystem(const PropertyMap& properties)
    : mRecipe(properties),
      mPositionType(static_cast<PositionType>(property(properties, "positionType").asInt())),
      mRandom(clock::nextSeed()) {
    if (!mRecipe.texturePath.empty()) {
        mTexture = Director::getInstance().getTextureCache().load(files::preferWritable(mRecipe.texturePath));
    }
    reset();
}

void ParticleSystem::reset() {
    mParticles.clear();
    mIsEmitting = true;
    mSecondsLeft = mRecipe.duration;
    // The burst is only noted here; the next `emit` brings it out, even with an emission rate of
    // 0.
    mParticlesDue = mRecipe.burst;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    move(seconds);
    if (mIsEmitting) emit(seconds);
}

void ParticleSystem::move(float seconds) {
    // Exponential, so the loss does not depend on the frame rate: two steps of 0.5 s keep as much
    // speed as one of 1 s.
    const float speedKept = std::exp(-mRecipe.drag * seconds);
    for (Particle& particle : mParticles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + mRecipe.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    // Runs before `emit`, so the dead make room under `maxParticles`, and drawing meets only
    // particles whose age is below their life.
    std::erase_if(mParticles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::emit(float seconds) {
    // The last frame counts only the time that was left: at 100 per second, a frame of 0.05 s with
    // 0.02 s left adds 2.
    mParticlesDue += mRecipe.emissionRate * std::min(seconds, mSecondsLeft);
    mSecondsLeft -= seconds;
    mIsEmitting = mSecondsLeft > 0 && mRecipe.emissionRate > 0;

    // Those that find no room are dropped, or they would all come at once when room is made.
    float due = 0;
    // At 30 per second and 60 frames per second, each frame adds 0.5, so about one particle comes
    // every second frame.
    mParticlesDue = std::modf(mParticlesDue, &due);
    const Vec2 birthplace = convertToWorldSpace({});
    for (; due > 0 && mParticles.size() < mRecipe.maxParticles; --due) mParticles.push_back(createParticle(birthplace));
}

ParticleSystem::Particle ParticleSystem::createParticle(Vec2 birthplace) {
    // Age is divided by life when drawing, so life must stay above 0 whatever the variance takes
    // away.
    constexpr float SHORTEST_LIFE = 0.001f;
    const float angle = toRadians(pick(mRecipe.angle));
    return {.birthplace = birthplace,
            .position = {pick({mSourcePosition.x, mRecipe.spread.x}), pick({mSourcePosition.y, mRecipe.spread.y})},
            .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(mRecipe.speed),
            .life = std::max(pick(mRecipe.life), SHORTEST_LIFE),
            .startSize = std::max(pick(mRecipe.startSize), 0.0f),
            .rotation = pick(mRecipe.rotation),
            .spin = pick(mRecipe.spin),
            .tint = mRecipe.tints[mRandom() % mRecipe.tints.size()]};
}

float ParticleSystem::pick(ParticleRecipe::Range range) {
    return range.middle + range.variance * std::uniform_real_distribution<float>(-1, 1)(mRandom);
}

float ParticleSystem::sizeOf(const Particle& particle) const {
    // With a middle of 16 and an end size of 8, a particle that started at 24 ends at 12.
    const float proportion = mRecipe.startSize.middle > 0 ? particle.startSize / mRecipe.startSize.middle : 1;
    return std::lerp(particle.startSize, mRecipe.endSize * proportion, particle.age / particle.life);
}

Color4 ParticleSystem::colorOf(const Particle& particle) const {
    const float progress = particle.age / particle.life;
    FloatColor color = lerp(mRecipe.startColor, mRecipe.endColor, progress);
    // `fadeIn` is a share of the life, not seconds: at 0.2, a particle one tenth through its life
    // has half its alpha. At 0 the division is not reached.
    if (progress < mRecipe.fadeIn) color.a *= progress / mRecipe.fadeIn;
    return modulate(color.toColor4(), particle.tint);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& toWorld) {
    const bool hasLostItsImage = !mTexture && !mRecipe.texturePath.empty();
    if (mParticles.empty() || hasLostItsImage) return;

    const Material material{mTexture, mRecipe.additive ? Blend::Additive : Blend::Normal};
    // A particle's size is its width; a 64 by 32 texture makes it half as high.
    const float height = mTexture ? mTexture->getSize().height / mTexture->getSize().width : 1;
    const Rect unitShape{{-0.5f, -height / 2}, {1, height}};
    const Color4 tint = getDisplayedColor();

    Transform space = toWorld;
    for (const Particle& particle : mParticles) {
        // Only the origin is replaced: the node's current rotation and scale still apply to
        // particles it left behind.
        if (mPositionType == PositionType::Free) space.origin = particle.birthplace;
        const float size = sizeOf(particle);
        const Transform placement = Transform::compose(particle.position, -particle.rotation, {size, size});
        renderer.draw(makeQuad(space * placement, unitShape, WHOLE_TEXTURE, modulate(colorOf(particle), tint)),
                      material);
    }
}

}  // namespace stage
