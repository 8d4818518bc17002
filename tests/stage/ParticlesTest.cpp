/*
 * Checks a ParticleSystem by stepping the stage a known time, then reading pixels, draw calls or
 * the particle count. Tests that read pixels or draw calls open a window first; those that just
 * count particles run without one. addEmitter() puts the emitter into the scene before placing it,
 * so the tests rely on a burst waiting for the next step, when position and source are set.
 */
#include "stage/graphics/Renderer.h"
#include "stage/particles/ParticleSystem.h"
#include "support/Stage.h"

namespace stage {
namespace {

using support::colorAt;
using support::LooksLike;
using testing::ElementsAre;
using testing::HasSubstr;

class ParticlesTest : public support::StageTest {
protected:
    ParticlesTest() : StageTest({200, 200}) {}

    ParticleSystem* addEmitter(const PropertyMap& properties) {
        auto* emitter = add<ParticleSystem>(properties);
        emitter->setPosition(100, 100);
        return emitter;
    }
};

// After half a second the particle is at x = 100 + 100 * 0.5 = 150 and y = 130 - 240 * 0.5 * 0.5 /
// 2 = 100. Its size has gone from 40 to 20, so it spans 140 to 160: 157 is lit and 163 is not.
// Yellow times the tint ff00ff leaves red, and half the opacity makes it 128.
TEST_F(ParticlesTest, AParticleFliesShrinksAndFadesOverItsLife) {
    openWindow();
    writeImage("spark.png", Image::filled(4, 4, {255, 255, 0}));
    addEmitter({{"textureFileName", "spark.png"},
                {"burst", 1},
                {"angle", 0},
                {"speed", 100},
                {"gravityY", -240},
                {"startSize", 40},
                {"endSize", 0},
                {"endColor", "ffffff00"},
                {"tints", PropertyArray{"ff00ff"}}})
        ->setSourcePosition({0, 30});
    step();
    EXPECT_THAT(colorAt({117, 130}), LooksLike({255, 0, 0}));

    stepSeconds(0.5f);
    EXPECT_THAT(colorAt({157, 100}), LooksLike({128, 0, 0}));
    EXPECT_THAT(colorAt({163, 100}), LooksLike(BLACK));
    // In total 1.1 seconds have passed, beyond the particle's life, and an emitter with nothing
    // alive must not cost a draw call.
    stepSeconds(0.6f);
    director.draw();
    EXPECT_EQ(director.getRenderer().getDrawCallCount(), 0);
}

TEST_F(ParticlesTest, AdditiveParticlesAddUpInOneDrawCall) {
    openWindow();
    addEmitter({{"burst", 3}, {"startColor", "204000"}, {"additive", true}});
    step();
    // Three particles on one spot add up: 3 * 0x20 = 0x60 and 3 * 0x40 = 0xC0.
    EXPECT_THAT(colorAt({100, 100}), LooksLike({0x60, 0xC0, 0}));
    EXPECT_EQ(director.getRenderer().getDrawCallCount(), 1);
}

TEST_F(ParticlesTest, OnlyFreeParticlesStayBehindAMovingEmitter) {
    openWindow();
    auto* attached = addEmitter({{"burst", 1}, {"startColor", "ff0000"}});
    auto* free = addEmitter({{"burst", 1}, {"startColor", "00ff00"}, {"positionType", 1}});
    step();
    attached->setPosition(30, 30);
    free->setPosition(170, 170);
    EXPECT_THAT(colorAt({30, 30}), LooksLike({255, 0, 0}));
    EXPECT_THAT(colorAt({100, 100}), LooksLike({0, 255, 0}));
    EXPECT_THAT(colorAt({170, 170}), LooksLike(BLACK));
}

// A rate of 21 over 0.5 seconds makes 10.5, of which 10 are whole particles. The rate of 1e30 asks
// for more per frame than an integer can hold, yet stops at 7, and being full does not end the
// emission. A life of 10 keeps deaths out of the counts.
TEST_F(ParticlesTest, EmissionKeepsItsRateDurationAndLimit) {
    auto* timed = addEmitter({{"emissionRate", 21}, {"duration", 0.5}, {"life", 10}});
    auto* limited = addEmitter({{"emissionRate", 1e30}, {"maxParticles", 7}, {"life", 10}});
    stepSeconds(1);
    EXPECT_EQ(timed->getParticleCount(), 10U);
    EXPECT_FALSE(timed->isEmitting());
    EXPECT_EQ(limited->getParticleCount(), 7U);
    EXPECT_TRUE(limited->isEmitting());
}

TEST_F(ParticlesTest, StopLetsParticlesLiveOutAndResetStartsAfreshEvenAfterReentering) {
    auto* emitter = addEmitter({{"burst", 5}, {"emissionRate", 10}});
    stepSeconds(0.25f);
    emitter->stop();
    stepSeconds(0.5f);
    // 5 from the burst and 2 whole ones from 10 * 0.25 = 2.5.
    EXPECT_EQ(emitter->getParticleCount(), 7U);

    emitter->removeFromParent();
    emitter->reset();
    EXPECT_EQ(emitter->getParticleCount(), 0U);
    director.getRunningScene()->addChild(emitter);
    stepSeconds(0.15f);
    // The burst again and 1 from 10 * 0.15 = 1.5. Had reset() kept the half particle left over
    // from before, there would be 7.
    EXPECT_EQ(emitter->getParticleCount(), 6U);
}

TEST_F(ParticlesTest, AMissingImageIsLoggedAndShowsNothing) {
    openWindow();
    addEmitter({{"textureFileName", "gone.png"}, {"burst", 1}});
    step();
    EXPECT_THAT(colorAt({100, 100}), LooksLike(BLACK));
    EXPECT_THAT(takeLoggedLines(), ElementsAre(HasSubstr("gone.png")));
}

}  // namespace
}  // namespace stage
