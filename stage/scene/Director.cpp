/*
 * Makes a frame in two halves: `advance` lets time pass, then `draw` shows the result. Live frames
 * measure and limit their time, while `step` hands its own on unchanged and does not draw. The
 * shared services are created together with the director, and `shutDown` empties them in an order
 * that starts with the scene.
 */
#include "stage/scene/Director.h"

#include "stage/actions/ActionRunner.h"
#include "stage/audio/AudioPlayer.h"
#include "stage/core/Clock.h"
#include "stage/graphics/Renderer.h"
#include "stage/graphics/SpriteFrameCache.h"
#include "stage/graphics/TextureCache.h"
#include "stage/http/HttpClient.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Node.h"
#include "stage/text/FontCache.h"

namespace stage {
namespace {

/// After a stall, such as building a large scene, animations carry on instead of jumping ahead.
constexpr float LONGEST_FRAME_SECONDS = 0.25f;
// Keeps `getFrameRate` finite: the smoothed time cannot sink below this, so the rate stays within
// 1000.
constexpr float SHORTEST_MEASURED_FRAME_SECONDS = 0.001f;

/// The newest frame's share in the frame rate.
constexpr float FRAME_RATE_SMOOTHING = 0.1f;

}  // namespace

struct Director::Services {
    ActionRunner actions;
    InputDispatcher input;
    TextureCache textures;
    SpriteFrameCache spriteFrames;
    NamedCache<FrameAnimation> animations;
    NamedCache<ShaderProgram> programs;
    FontCache fonts;
    Renderer renderer;
};

Director::Director() : mServices(std::make_unique<Services>()) {}

Director::~Director() = default;

Director& Director::getInstance() {
    // Never destroyed: other threads may still post, and static handles let go, while the process exits.
    static Director& instance = *new Director;
    return instance;
}

void Director::runScene(Node* scene) {
    if (scene == mScene) return;

    // This reference keeps the old scene alive past the assignment to `mScene`. `getRunningScene`
    // still returns the old scene while it leaves, and already the new one while that enters.
    if (const Ref<Node> previous = mScene) {
        previous->keepUntilFrameEnd();
        previous->leaveScene();
        previous->cleanUpSubtree();
    }
    mScene = scene;
    if (scene != nullptr) scene->enterScene();
}

void Director::startAnimation() {
    mAnimating = true;
    // Time spent stopped is not counted: the next frame takes one animation interval as its
    // length.
    mLastFrameTime.reset();
}

bool Director::runFrame() {
    if (!mAnimating) return false;

    const double now = std::chrono::duration<double>(clock::steadyTime()).count();
    const double passed = mLastFrameTime ? now - *mLastFrameTime : mAnimationInterval;
    mLastFrameTime = now;
    advance(std::clamp(static_cast<float>(passed), 0.0f, LONGEST_FRAME_SECONDS));
    draw();
    return true;
}

void Director::step(float seconds) {
    // Loads must be finished before `advance` delivers them, or the result would depend on how
    // fast images load.
    mServices->textures.waitForLoads();
    advance(seconds);
}

void Director::advance(float seconds) {
    if (seconds > 0.0f) {
        const float measured = std::clamp(seconds, SHORTEST_MEASURED_FRAME_SECONDS, LONGEST_FRAME_SECONDS);
        // From 1/60 s, one frame of 0.05 s moves the mean to 0.02 s, and so the rate from 60 to
        // 50.
        mSmoothedFrameSeconds = std::lerp(mSmoothedFrameSeconds, measured, FRAME_RATE_SMOOTHING);
    }
    // Loads come first, so actions and timers of this frame already see them; references kept for
    // the frame go last, when those callbacks are done.
    mServices->textures.deliverLoads();
    mServices->actions.advance(seconds);
    mScheduler.advance(seconds);
    RefCounted::releaseFrameReferences();
}

void Director::draw() {
    Renderer& renderer = mServices->renderer;
    if (!mView || !renderer.getSurface()) return;

    renderer.beginFrame(mView->getVisibleSize());
    if (mScene) mScene->visit(renderer, {});
    renderer.endFrame();
}

Image Director::capture() {
    draw();
    return mServices->renderer.readPixels();
}

void Director::shutDown() {
    // The scene leaves first, while the timers, actions and caches that its exit code may use are
    // still filled.
    runScene(nullptr);
    HttpClient::instance().cancelAll();
    AudioPlayer::instance().reset();
    mScheduler.clear();
    mServices->actions.clear();
    RefCounted::releaseFrameReferences();

    mServices->input = {};
    mServices->animations.clear();
    mServices->programs.clear();
    mServices->fonts.clear();
    mServices->spriteFrames.clear();
    mServices->textures = {};
    // Clearing the caches may leave more references to the frame's end, so they are released once
    // more.
    RefCounted::releaseFrameReferences();

    mView.reset();
    mAnimationInterval = DEFAULT_INTERVAL;
    mSmoothedFrameSeconds = DEFAULT_INTERVAL;
    startAnimation();
}

ActionRunner& Director::getActionRunner() { return mServices->actions; }
InputDispatcher& Director::getInput() { return mServices->input; }
TextureCache& Director::getTextureCache() { return mServices->textures; }
SpriteFrameCache& Director::getSpriteFrameCache() { return mServices->spriteFrames; }
NamedCache<FrameAnimation>& Director::getAnimationCache() { return mServices->animations; }
NamedCache<ShaderProgram>& Director::getProgramCache() { return mServices->programs; }
FontCache& Director::getFontCache() { return mServices->fonts; }
Renderer& Director::getRenderer() { return mServices->renderer; }

}  // namespace stage
