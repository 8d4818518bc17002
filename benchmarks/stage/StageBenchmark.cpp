/*
 * Measures a stage in two ways: drawing 500 sprites of one atlas, and updating 2000 nodes that
 * move without end. Drawing is given as a ratio to a bare GL frame with the same quads, which
 * takes its bindings from the stage's own frame, so the two must alternate with the stage first.
 * The replaced `operator new` adds to a counter for each thread, which the drawing part resets
 * before it counts the allocations of its frames.
 */
#include <GLES2/gl2.h>

#include <cstdlib>
#include <new>
#include <random>

#include "stage/actions/Actions.h"
#include "stage/graphics/Renderer.h"
#include "stage/graphics/SpriteFrame.h"
#include "stage/scene/Sprite.h"
#include "support/Figures.h"
#include "support/Stage.h"

namespace {

using namespace stage;

constexpr int SPRITES = 500;
constexpr int MOVING_NODES = 2000;
constexpr int ROUNDS = 200;
constexpr int ATLAS_COLUMNS = 8;
constexpr int FRAME_SIDE = 64;

/// Of this thread only: the software rasteriser has threads of its own.
thread_local std::size_t allocations = 0;

/// Scatters sprites of one atlas over the screen, and gives the quads that they come to.
std::vector<Quad> scatterSprites(support::Stage& stage, Texture* atlas) {
    // The fixed seed gives the same sequence of random numbers in each run, so runs draw
    // comparable pictures.
    std::mt19937 random(1);
    const Size screen = stage.director.getVisibleSize();
    std::uniform_real_distribution<float> across(0, screen.width);
    std::uniform_real_distribution<float> up(0, screen.height);

    std::vector<Quad> quads;
    for (int index = 0; index < SPRITES; ++index) {
        // The frames lie in one row of the atlas and repeat after eight: index 10 gives column 2,
        // so its left edge is at 128.
        const Rect pixels{{static_cast<float>(index % ATLAS_COLUMNS * FRAME_SIDE), 0}, {FRAME_SIDE, FRAME_SIDE}};
        auto* sprite = stage.add<Sprite>(make<SpriteFrame>(atlas, pixels));
        sprite->setPosition({across(random), up(random)});
        // The quad is made after the sprite has its position, because it takes the sprite's world
        // transform at this moment.
        quads.push_back(makeQuad(sprite->getTransformToWorld(), {{}, pixels.size}, atlas->toTextureCoordinates(pixels),
                                 withAlpha(WHITE)));
    }
    return quads;
}

/// The least that GL needs for the picture. It relies on the program, texture and buffers that the last frame left
/// bound.
void drawBare(const std::vector<Quad>& quads) {
    constexpr int INDICES_PER_QUAD = 6;
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(Quad)), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size()) * INDICES_PER_QUAD, GL_UNSIGNED_SHORT, nullptr);
    // GL may queue commands and return early; waiting here brings the drawing itself into the
    // measured time, as in the stage's frame.
    glFinish();
}

void measureDrawing() {
    support::Stage stage;
    stage.openWindow();
    const auto atlas = makeRef<Texture>(Image::filled(ATLAS_COLUMNS * FRAME_SIDE, FRAME_SIDE, {200, 120, 40, 200}));
    const std::vector<Quad> quads = scatterSprites(stage, atlas);
    const auto frame = [&] {
        stage.director.runFrame();
        glFinish();
    };

    // Each round calls the stage's frame first, so `drawBare` finds the bindings that it needs
    // from the first round on.
    const double frameVsFloor = bench::fastestRatio(ROUNDS, frame, [&] { drawBare(quads); });

    // Drops what the setup and the timed rounds allocated, so that only the frames of the next
    // loop are counted.
    allocations = 0;
    for (int round = 0; round < ROUNDS; ++round) frame();
    const double allocationsPerFrame = static_cast<double>(allocations) / ROUNDS;

    bench::report("stage.draw_calls", stage.director.getRenderer().getDrawCallCount(), "calls");
    bench::report("stage.allocations_per_frame", allocationsPerFrame, "allocations");
    bench::report("stage.frame_vs_floor", frameVsFloor, "ratio");
}

void measureUpdating() {
    using namespace actions;
    support::Stage stage;
    for (int index = 0; index < MOVING_NODES; ++index) {
        Node* node = stage.add();
        node->scheduleUpdate();
        // One cycle lasts 0.5 seconds: 0.3 away by (50, 20), then 0.2 back to the origin. Ending
        // at a fixed point keeps the nodes from drifting over the many passes.
        node->runAction(repeatForever(sequence(easeSineInOut(moveBy(0.3f, {50, 20})), moveTo(0.2f, {}))));
    }
    constexpr int FRAMES_PER_PASS = 30;
    const double pass = bench::fastestMilliseconds(ROUNDS, [&] { stage.step(FRAMES_PER_PASS); });
    bench::report("stage.update_ms", pass / FRAMES_PER_PASS, "ms");
}

}  // namespace

// Not inlined, or the compiler would see `free` paired with `new`.
[[gnu::noinline]] void* operator new(std::size_t size) {
    // The standard `operator new[]` calls this one by default, so arrays are counted too.
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// Memory from `operator new` above comes from `malloc`, so both forms of delete must hand it to
// `free`.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

int main() {
    measureDrawing();
    measureUpdating();
}
