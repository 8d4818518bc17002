/*
 * Drives the real game from a test, one frame at a time. The helpers that step or skip time end in
 * `makeFrame`, which waits for other threads, moves the clocks, runs the host's posted work and
 * then steps the director. The waiting helpers are conditions given to `stepUntil`, and the touch
 * helpers send their event and then make a frame for the game to react in. Lookups search the
 * running scene by node names. The screen size is handed over in `launch`, so a later change has
 * no effect until the next one.
 */
#include "support/Game.h"

#include <GLES2/gl2.h>

#include <ctime>
#include <stdexcept>
#include <thread>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"
#include "stage/core/Clock.h"
#include "stage/graphics/Image.h"
#include "stage/graphics/Renderer.h"
#include "stage/http/HttpClient.h"
#include "stage/input/InputDispatcher.h"
#include "stage/java/JavaClass.h"
#include "stage/scene/Director.h"
#include "stage/scene/Node.h"
#include "support/FrameTimer.h"
#include "support/Java.h"
#include "support/Json.h"
#include "support/Stage.h"

using engine::globals;
using stage::Director;
using stage::Node;
using stage::Vec2;

namespace support {
namespace {

constexpr std::chrono::microseconds FRAME{16'667};

/// More than an answer takes to be posted from handler to handler until one of them makes the next request.
constexpr int QUIET_FRAMES = 8;

const std::string APPLICATION = "com.mervo.brevark.BrevarkApplication.";

// Asked in every frame, so not through reflection.
constexpr stage::JavaClass WIRE("com.mervo.testing.Wire");
constexpr stage::JavaClass HOST("com.mervo.host.Host");

// Rounding keeps a quotient of 29.9999 at 30 frames, where the cast alone would give 29.
int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / FRAME_SECONDS)); }

void awaitOtherThreads() {
    // Real time, since the game's clocks do not move during this wait.
    const auto deadline = std::chrono::steady_clock::now() + Device::PATIENCE;
    while (stage::HttpClient::instance().transfersUnderWay() + WIRE.callStatic<int>("workUnderWay") > 0) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Work on another thread never ends");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

bool isVisibleOnScreen(const Node* node) {
    // The recursion ends above the root, where the parent is null. A null node therefore counts as
    // visible, and callers have to rule it out first.
    return !node || (node->isVisible() && isVisibleOnScreen(node->getParent()));
}

/// Frontmost first.
void collect(const Node& parent, std::string_view path, std::vector<Node*>& found) {
    // Without a slash this is `npos`, and the first part is then the whole path, which the first
    // comparison has already tried. So the branch that cuts the path is reached only when there is
    // a slash.
    const std::size_t slash = path.find('/');
    const auto& children = parent.getChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->getName() == path) {
            found.push_back(*child);
        } else if ((*child)->getName() == path.substr(0, slash)) {
            collect(**child, path.substr(slash + 1), found);
        }
        // The whole path is tried below every child, a matching one included, so "Cell/Button" is
        // found at any depth. With one "Cell" inside another the same button can be collected
        // twice, which does not change what `find` picks.
        collect(**child, path, found);
    }
}

}  // namespace

void Game::setContent(const std::string& name, std::string_view json) {
    setResource("data/content/" + name + ".json", json);
}

void Game::setConfig(const std::string& key, std::string_view json) { setContent("configData/" + key, json); }

void Game::setScreenSize(int width, int height) {
    mScreenWidth = width;
    mScreenHeight = height;
}

void Game::launch() {
    Json::Value screen;
    screen["width"] = mScreenWidth;
    screen["height"] = mScreenHeight;
    screen["headless"] = true;
    if (!java(APPLICATION + "launch", screen).asBool()) throw std::runtime_error("The game does not launch");
}

void Game::boot() {
    launch();
    // Start-up counts as over once the current state has any other name than the one right after
    // the launch.
    const std::string startUp = currentState();
    if (!stepUntil([&] { return currentState() != startUp; })) throw std::runtime_error("Start-up never ends");
    settle();
}

void Game::restart() {
    restartHost();
    boot();
}

void Game::pause() { java(APPLICATION + "onFocusChanged", false); }

void Game::resume() { java(APPLICATION + "onFocusChanged", true); }

void Game::minimize() { java(APPLICATION + "onMinimizedChanged", true); }

void Game::restore() { java(APPLICATION + "onMinimizedChanged", false); }

bool Game::isInBackground() const { return java(APPLICATION + "isInBackground").asBool(); }

bool Game::isCloseRequested() const { return java(APPLICATION + "isCloseRequested").asBool(); }

void Game::turn(int quarterTurns) {
    java(APPLICATION + "onTurnRequested", quarterTurns);
    step();
}

void Game::step(int frames) {
    for (int i = 0; i < frames; ++i) makeFrame(FRAME);
}

void Game::stepSeconds(float seconds) { step(framesIn(seconds)); }

void Game::skip(std::chrono::microseconds elapsed) { makeFrame(elapsed); }

bool Game::stepUntil(const std::function<bool()>& done, float seconds) {
    // The condition is asked before the first frame and once more after the last. A limit of three
    // frames makes up to three steps and four checks, and a limit of zero asks once without making
    // a frame.
    for (int framesLeft = framesIn(seconds); !done(); --framesLeft) {
        if (framesLeft == 0) return false;
        step();
    }
    return true;
}

void Game::settle() {
    // No count equals -1, so the first check never passes for a quiet frame. If the count stays at
    // 5, the first check stores it and the next eight raise `quietFrames` from 1 to 8, which takes
    // eight frames. Any new exchange sets it back to 0.
    int requests = -1;
    int quietFrames = 0;
    const bool isQuiet = stepUntil([&] {
        const int before = std::exchange(requests, WIRE.callStatic<int>("exchangeCount"));
        quietFrames = requests == before ? quietFrames + 1 : 0;
        return quietFrames == QUIET_FRAMES;
    });
    if (!isQuiet) throw std::runtime_error("Requests never end; the last is " + server.requests().back().target);
}

bool Game::isWorkInFlight() const {
    return stage::HttpClient::instance().transfersUnderWay() + WIRE.callStatic<int>("workInFlight") > 0;
}

Json::Value Game::sentEvents() {
    // The flush comes first, and the frames of `settle` give the events time to reach the server
    // before it is asked for them.
    globals().getTrackManager().flushStats();
    settle();
    return server.events();
}

std::string Game::expand(const std::string& text) {
    return globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(nullptr, text);
}

std::string Game::states() const { return globals().getStateManager().getStateList(); }

std::string Game::currentState() const { return globals().getStateManager().getCurrentStateName(); }

void Game::waitForState(const std::string& name, float seconds) {
    if (!stepUntil([&] { return currentState() == name; }, seconds)) {
        throw std::runtime_error("Waited for the state " + name + ", but got " + states());
    }
}

void Game::waitForRest() {
    constexpr int RESTING_FRAMES = 40;
    int quiet = 0;
    // One check with the input off starts the count again. The first check comes before the first
    // frame, so a screen that is already at rest costs 39 frames and not 40.
    const bool isAtRest = stepUntil([&] {
        quiet = engine::TouchComponent::isInputEnabled() ? quiet + 1 : 0;
        return quiet >= RESTING_FRAMES;
    });
    if (!isAtRest) throw std::runtime_error("The input stays off in " + states());
}

void Game::doubleTapAt(stage::Vec2 place, int framesBetween) {
    tapAt(place);
    if (framesBetween == 0) {
        advanceClock(std::chrono::milliseconds(engine::TouchComponent::TAPPED_TIME_THRESHOLD));
    } else {
        step(framesBetween);
    }
    tapAt(place);
}

std::shared_ptr<engine::SceneState> Game::pushState(const std::string& sceneName) {
    return push(globals().getSceneFactory().createSceneState(sceneName));
}

std::shared_ptr<engine::SceneState> Game::pushScene(std::string_view json) {
    return push(globals().getSceneFactory().createSceneStateFromJson(parseJson(json)));
}

Node* Game::find(std::string_view path) const {
    std::vector<Node*> found;
    collect(*Director::getInstance().getRunningScene(), path, found);
    if (found.empty()) return nullptr;
    // The matches are in order from front to back, so the first visible one is the frontmost. When
    // all are hidden the frontmost hidden one is returned, so a result that is not null does not
    // mean that the node can be seen.
    const auto visible = std::ranges::find_if(found, isVisibleOnScreen);
    return visible == found.end() ? found.front() : *visible;
}

bool Game::isShown(std::string_view path) const {
    const Node* node = find(path);
    return node && isVisibleOnScreen(node);
}

Vec2 Game::centerOf(std::string_view path) const {
    const Node& node = require(path);
    // A node of 100 by 40 has its middle at (50, 20) in its own space, which the conversion then
    // carries through its ancestors into world points.
    const stage::Size half = node.getContentSize() / 2.0f;
    return node.convertToWorldSpace({half.width, half.height});
}

void Game::turnWheel(Vec2 point, Vec2 drag) {
    // The qualified name picks the free function. Unqualified, the call would find this member and
    // recurse without end. The touch helpers below do the same.
    support::turnWheel(point, drag);
    step();
}

void Game::touchDown(Vec2 point, int finger) {
    support::touchDown(point, finger);
    step();
}

void Game::touchMove(Vec2 point, int finger) {
    support::touchMove(point, finger);
    step();
}

void Game::touchUp(Vec2 point, int finger) {
    support::touchUp(point, finger);
    step();
}

// With a single point a swipe has no moves, only down and up on the same place, with a frame after
// each.
void Game::tap(Vec2 point) { swipe({point}); }

void Game::tap(std::string_view path) {
    const Vec2 center = centerOf(path);
    const stage::Rect screen{{}, Director::getInstance().getVisibleSize()};
    // A missing node has already thrown in `centerOf`. This catches one that is hidden, or whose
    // middle lies outside the visible area, where a touch would miss it.
    if (!isShown(path) || !screen.contains(center)) {
        throw std::runtime_error(std::string(path) + " is not on the screen of " + states());
    }
    tap(center);
}

// Needs at least one point. Three points make four frames: down on the first, a move to the second
// and to the third, and up on the third.
void Game::swipe(const std::vector<Vec2>& points) {
    touchDown(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) touchMove(points[i]);
    touchUp(points.back());
}

void Game::pressBack() {
    hitKey(stage::KeyCode::Back);
    step();
}

void Game::type(std::string_view text) {
    Director::getInstance().getInput().textTyped(text);
    step();
}

stage::Image Game::capture() { return Director::getInstance().capture(); }

std::filesystem::path Game::screenshot(const std::string& name) {
    const std::filesystem::path file = buildFolder() / "screenshots" / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    if (!capture().savePng(file)) throw std::runtime_error("Cannot write " + file.string());
    return file;
}

namespace {

// One for the whole process and not a member of `Game`, so it can be set before a game exists and
// stays set after one ends, until it is replaced or emptied.
std::function<void(std::chrono::nanoseconds)> frameTimer;

std::chrono::nanoseconds threadTime() {
    timespec now{};
    // Counts only the processor time of the calling thread, so neither sleep nor the work of other
    // threads is in it.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

void setFrameTimer(std::function<void(std::chrono::nanoseconds)> timer) { frameTimer = std::move(timer); }

void Game::makeFrame(std::chrono::microseconds elapsed) {
    // The wait comes before the clocks move and before the posted work runs, so that answers to
    // the last frame's requests are ready to be handled in this one. It also lies outside the
    // measured time, which starts after it.
    awaitOtherThreads();
    const std::chrono::nanoseconds start = frameTimer ? threadTime() : std::chrono::nanoseconds();
    advanceClock(elapsed);
    HOST.callStatic("runPostedWork");

    Director& director = Director::getInstance();
    // In the background the clocks have moved and posted work has run, but the scene does not
    // step, nothing is drawn, and neither the timer nor the watcher hears of the frame.
    if (!director.isAnimating()) {
        java(APPLICATION + "finishPostedWork");
        return;
    }
    director.step(std::chrono::duration<float>(elapsed).count());
    // Taken before any drawing, so the same frame measures alike with drawing on or off.
    if (frameTimer) frameTimer(threadTime() - start);
    if (mIsDrawing) drawScreen();
    if (mFrameWatcher) mFrameWatcher(elapsed);
}

int Game::drawScreen() {
    Director& director = Director::getInstance();
    if (!director.getRenderer().getSurface()) throw std::runtime_error("There is no window to draw in");
    // As a window's swap would, a frame waits until GL has drawn the one before it. The software renderer bins each
    // frame handed to it apart, for its rasterizer threads, and keeps the memory of as many frames as have ever waited
    // for them at once: a game thread that runs ahead grew a process by some 135 MB over a level.
    glFinish();
    director.draw();
    // The launcher ends each frame by showing it, which hands the frame's commands to GL. Without an end, the software
    // renderer keeps every frame drawn since, and a process that draws a level grows by some 150 MB.
    glFlush();
    return director.getRenderer().getDrawCallCount();
}

Node& Game::require(std::string_view path) const {
    if (Node* node = find(path)) return *node;
    throw std::runtime_error("There is no " + std::string(path) + " in " + states());
}

std::shared_ptr<engine::SceneState> Game::push(std::shared_ptr<engine::SceneState> state) {
    globals().getStateManager().pushState(state);
    step();
    return state;
}

}  // namespace support
