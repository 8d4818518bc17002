/*
 * Runs the 2D layer for a test, feeds it input and reads back its pixels and log lines. The Stage
 * constructor sets the resource root and the log listener before it gives the director a view and
 * a scene, and `step` then moves time on. Input functions and `colorAt` reach the same director
 * through its singleton, so they take no Stage but need one alive. StageTest ends by shutting the
 * director down and comparing object counts.
 */
#include "support/Stage.h"

#include <stdexcept>

#include "stage/core/Log.h"
#include "stage/files/Files.h"
#include "stage/graphics/Renderer.h"
#include "stage/input/InputDispatcher.h"

namespace stage {

void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(Size size, std::ostream* out) { *out << size.width << " x " << size.height; }

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.size) << " at " << testing::PrintToString(rect.origin);
}

// The unary plus promotes a channel to int, so that a byte prints as a number and not as a
// character.
void PrintTo(Color4 color, std::ostream* out) {
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}

}  // namespace stage

namespace support {

using namespace stage;

namespace {

InputDispatcher& input() { return Director::getInstance().getInput(); }

MATCHER_P2(ColorWithin, expected, tolerance, "") {
    // The channel that is furthest off decides: with a tolerance of 3, 100 against 103 matches and
    // 100 against 104 does not.
    return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b)}) <=
           tolerance;
}

MATCHER_P2(PointWithin, expected, tolerance, "") { return arg.distanceTo(expected) <= tolerance; }

}  // namespace

void touchDown(Vec2 location, int finger) { input().touchBegan(finger, location); }

void touchMove(Vec2 location, int finger) { input().touchMoved(finger, location); }

void touchUp(Vec2 location, int finger) { input().touchEnded(finger, location); }

void tapAt(Vec2 location) {
    touchDown(location);
    touchUp(location);
}

void turnWheel(Vec2 location, Vec2 drag) { input().wheelTurned(location, drag); }

void hitKey(KeyCode key) {
    input().keyPressed(key);
    input().keyReleased(key);
}

Color4 colorAt(Vec2 location) {
    Director& director = Director::getInstance();
    // Throws std::bad_optional_access when the renderer has no surface.
    const Surface surface = director.getRenderer().getSurface().value();
    const Vec2 pixel = surface.getWorldToPixels(director.getVisibleSize()).apply(location);
    // Pixel y grows upwards but image rows count from the top: in a surface 100 high, y 0 is row
    // 99 and y 99 is row 0. Clamping puts a point on the far edge, such as y 100, into the last
    // row or column instead of outside the image.
    return director.capture().at(std::clamp(static_cast<int>(pixel.x), 0, surface.width - 1),
                                 std::clamp(surface.height - 1 - static_cast<int>(pixel.y), 0, surface.height - 1));
}

testing::Matcher<Color4> LooksLike(Color3 expected, int tolerance) {
    return ColorWithin(withAlpha(expected), tolerance);
}

testing::Matcher<Vec2> IsNear(Vec2 expected, float tolerance) { return PointWithin(expected, tolerance); }

Stage::Stage(Size size) {
    files::setResourceRoot(resources.path().string());
    log::setListener([this](log::Priority, std::string_view, std::string_view text) {
        // Guards `mLog` against lines that arrive on one thread while another reads them.
        const std::lock_guard lock(mLogMutex);
        mLog.emplace_back(text);
    });
    director.setView(View("Stage", size));
    director.runScene(makeRef<Node>());
}

Stage::~Stage() {
    director.shutDown();
    // The listener captures `this`, so it must go before the members do. Removing it after the
    // shutdown keeps the lines logged on the way.
    log::setListener(nullptr);
}

Window& Stage::openWindow() {
    // Only the first call opens a window, in the frame size of the view at that time; later calls
    // return the same one.
    if (!mWindow) mWindow = Window::open({"Stage", director.getView()->getFrameSize(), true});
    if (!mWindow) throw std::runtime_error("No off-screen window");
    return *mWindow;
}

void Stage::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) director.step(FRAME_SECONDS);
}

// Rounds to the nearest frame, as cutting off could lose one to float error: 0.1 s is 6 frames,
// 0.02 s is 1, and less than half a frame is none.
void Stage::stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds / FRAME_SECONDS))); }

void Stage::writeImage(const std::string& name, const Image& image) const {
    if (!image.savePng(resources.write(name, ""))) throw std::runtime_error("Cannot write " + name);
}

void Stage::saveFrame(const std::string& path) {
    openWindow();
    if (!director.capture().savePng(path)) throw std::runtime_error("Cannot write " + path);
}

std::vector<std::string> Stage::loggedLines() const {
    const std::lock_guard lock(mLogMutex);
    return mLog;
}

std::vector<std::string> Stage::takeLoggedLines() {
    const std::lock_guard lock(mLogMutex);
    // Copying and clearing under one lock means no line can slip in between and be lost.
    return std::exchange(mLog, {});
}

StageTest::~StageTest() {
    // The scene must be released before the count. This runs ahead of the Stage destructor, which
    // shuts the director down a second time.
    director.shutDown();
    director.getRenderer().setSurface(std::nullopt);
    EXPECT_EQ(RefCounted::getLiveCount(), mObjectsBefore) << "Reference-counted objects were leaked";
}

}  // namespace support
