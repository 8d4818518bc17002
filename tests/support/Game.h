#pragma once

#include <memory>
#include <vector>

#include <json/json.h>

#include "stage/core/Geometry.h"
#include "support/Device.h"

namespace engine {
class SceneState;
}

namespace stage {
class Node;
struct Image;
}  // namespace stage

namespace support {

/// The real game on a `Device`, off screen and silent, with the test as its clock and its player.
///
/// Before each frame it waits for the work under way on other threads. An answer from Java or the server therefore
/// arrives in the frame after its request, in every run; `Fault::Held` keeps one back. Helpers that cannot do what they
/// are asked throw, which fails the test. docs/testing.md has examples.
class Game : public Device {
public:
    // Starting and stopping. Lay content, set variants and choose the screen first.

    /// Lays "data/content/" + name + ".json" over the shipped content; `setConfig` adds "configData/".
    void setContent(const std::string& name, std::string_view json);
    void setConfig(const std::string& key, std::string_view json);

    /// In pixels, for the next launch.
    void setScreenSize(int width, int height);

    /// Launches the application, and makes no frame.
    void launch();

    /// Launches, and steps until start-up has handed over to the first screen and the network has gone quiet.
    void boot();

    /// Quits as on a window close, and boots again on the same data folder. To let time pass or to change something
    /// in between, call `restartHost` or `switchDevice`, and then `boot`.
    void restart();

    // The device

    /// Inactive and active again, with frames still running.
    void pause();
    void resume();

    /// Into the background, where steps only run posted work, and back.
    void minimize();
    void restore();
    bool isInBackground() const;

    /// Whether the game has asked to end, as a window close does. The launcher would end it after this frame; here it
    /// runs on until the test restarts it.
    bool isCloseRequested() const;

    /// Holds the device this many quarter turns from upright, 0 to 3.
    void turn(int quarterTurns);

    // Time. Frames move the clocks too. They are not drawn unless asked for.

    void step(int frames = 1);
    void stepSeconds(float seconds);

    /// One long frame: the quick way to reach a timer that is minutes away.
    void skip(std::chrono::microseconds elapsed);

    /// False when `done` is still not true after that much game time.
    [[nodiscard]] bool stepUntil(const std::function<bool()>& done, float seconds = 30.0f);

    /// Steps until every chain of requests and answers has run out.
    void settle();

    /// Whether a request or a Java task is under way, one that the server holds included.
    bool isWorkInFlight() const;

    /// Hears, after each frame that runs the game, that frame's game time; not the frames in the background. One at a
    /// time; an empty function stops it.
    void watchFrames(std::function<void(std::chrono::microseconds)> watcher) { mFrameWatcher = std::move(watcher); }

    /// Sends the analytics events still queued, and gives all that the server has received, oldest first.
    Json::Value sentEvents();

    /// Draws every frame that is stepped from now on.
    void setDrawing(bool drawing) { mIsDrawing = drawing; }

    // Screens

    /// The text with each "[Function]" in it replaced by its registered value, as a label would show it.
    static std::string expand(const std::string& text);

    /// The names of the open states, bottom first, joined by ".".
    std::string states() const;
    std::string currentState() const;
    void waitForState(const std::string& name, float seconds = 30.0f);

    /// Steps until input has been on for longer than a button ignores a second tap.
    void waitForRest();

    /// Two taps on one place. With no frame between them, the clock passes a button's own pause, as on a machine so
    /// busy that both taps land before the first one's step; otherwise the second comes that many frames later, once
    /// the first has been answered and its screen may be leaving. Makes no frame after the second.
    void doubleTapAt(stage::Vec2 place, int framesBetween = 0);

    /// Pushes the state of a scene file, or one described here, and makes a frame.
    std::shared_ptr<engine::SceneState> pushState(const std::string& sceneName);
    std::shared_ptr<engine::SceneState> pushScene(std::string_view json);

    /// The frontmost running node of that name, a visible one if there is one; null when there is none.
    /// "Cell/Button" is a "Button" anywhere below a "Cell".
    stage::Node* find(std::string_view path) const;

    /// The same, but it must exist, as a `Node` of that class.
    template <typename Node = stage::Node>
    Node& get(std::string_view path) const {
        return dynamic_cast<Node&>(require(path));
    }

    /// Whether it exists, with all of its ancestors visible.
    bool isShown(std::string_view path) const;

    /// The middle of the node, in world points.
    stage::Vec2 centerOf(std::string_view path) const;

    // Input, in world points. Each call makes at least one frame.

    void touchDown(stage::Vec2 point, int finger = 0);
    void touchMove(stage::Vec2 point, int finger = 0);
    void touchUp(stage::Vec2 point, int finger = 0);
    void tap(stage::Vec2 point);
    void turnWheel(stage::Vec2 point, stage::Vec2 drag);

    /// Touches the screen where that node is shown, whatever may lie on top of it.
    void tap(std::string_view path);

    /// Down on the first point, through the others, up on the last.
    void swipe(const std::vector<stage::Vec2>& points);
    void pressBack();
    void type(std::string_view text);

    // Pixels. See also `colorAt` and `LooksLike`.

    /// Draws the screen as it stands, as the window would show it, and gives the number of draw calls that it took:
    /// none when nothing lies on the screen.
    int drawScreen();

    stage::Image capture();

    /// Saves the screen as screenshots/NAME.png in the build folder, to be looked at.
    std::filesystem::path screenshot(const std::string& name);

private:
    void makeFrame(std::chrono::microseconds elapsed);
    stage::Node& require(std::string_view path) const;
    std::shared_ptr<engine::SceneState> push(std::shared_ptr<engine::SceneState> state);

    int mScreenWidth = 640;
    int mScreenHeight = 1136;
    bool mIsDrawing = false;
    std::function<void(std::chrono::microseconds)> mFrameWatcher;
};

}  // namespace support
