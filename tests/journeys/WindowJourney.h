#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "stage/graphics/Image.h"
#include "support/Folders.h"
#include "support/GameWindow.h"
#include "support/Process.h"

namespace support {

using Clock = std::chrono::steady_clock;

constexpr auto PATIENCE = std::chrono::seconds(60);
constexpr auto POLL = std::chrono::milliseconds(100);
constexpr int TRIES = 6;
constexpr int WINDOW_WIDTH = 640;
constexpr int WINDOW_HEIGHT = 1136;
constexpr int SCREEN_SIDE = 1400;

/// Fills a data folder before the game first starts on it.
using DataLayer = std::function<void(const std::filesystem::path& data)>;

/// The program that ./run starts, in a window of its own on a fresh data folder (or one that `layData` fills), played
/// with the X server's mouse and keyboard and seen through the X server's screen.
class WindowJourney : public testing::Test {
protected:
    explicit WindowJourney(int screenWidth = SCREEN_SIDE, DataLayer layData = nullptr)
        : display(screenWidth, SCREEN_SIDE), layData(std::move(layData)) {}

    void SetUp() override {
        window = display.windowOf(game);
        display.perform("windowmove --sync " + window + " 0 0");
        screen.emplace(display, window);
    }

    std::string path(const std::string& name) const { return folder.path() / name; }

    /// Waits until the place has shown that colour, or not, for a while, and fails if it never does.
    void waitFor(WindowPoint place, stage::Color3 color, bool shown = true) {
        if (!screen->becomes(place, color, shown, PATIENCE)) fail(place);
    }

    /// Acts until the place shows that colour, or not, for a while: a touch that comes while a screen still fades in
    /// can be lost.
    void repeatUntil(const std::function<void()>& act, WindowPoint place, stage::Color3 color, bool shown = true) {
        for (int tries = 0; tries < TRIES; ++tries) {
            act();
            if (screen->becomes(place, color, shown, PATIENCE / TRIES)) return;
        }
        fail(place);
    }

    void fail(WindowPoint place) const {
        const std::filesystem::path picture = buildFolder() / "screenshots/window-failure.png";
        std::filesystem::create_directories(picture.parent_path());
        display.picture().savePng(picture);
        const stage::Color4 seen = screen->lastSeen();
        ADD_FAILURE() << picture.string() << ": at " << place.x << "," << place.y << " the window shows " << +seen.r
                      << "," << +seen.g << "," << +seen.b << "\n"
                      << game.output();
    }

    /// Keeps what the window shows, upright or turned, as screenshots/window-NAME.png in the build folder, to be looked
    /// at.
    void look(const std::string& name) const {
        const VirtualDisplay::Place place = display.placeOf(window);
        const stage::Image whole = display.picture();
        stage::Image shown = stage::Image::filled(place.width, place.height, {});
        for (int y = 0; y < place.height; ++y) {
            for (int x = 0; x < place.width; ++x) shown.at(x, y) = whole.at(place.x + x, place.y + y);
        }
        const std::filesystem::path file = buildFolder() / ("screenshots/window-" + name + ".png");
        std::filesystem::create_directories(file.parent_path());
        shown.savePng(file);
    }

    /// Presses on the first place, glides through the others, looks, and lets go.
    void drag(std::span<const WindowPoint> places) {
        screen->glide(places);
        look("swipe");
        screen->release();
    }

    std::string windowSize() const {
        const std::string geometry = display.perform("getwindowgeometry " + window);
        return geometry.substr(geometry.find("Geometry: ") + 10,
                               geometry.find('\n', geometry.find("Geometry")) - geometry.find("Geometry: ") - 10);
    }

    /// The launcher on the data folder "phone", which prints the open screens when it ends in order.
    std::vector<std::string> launcher() const {
        return {"env",
                "-u",
                "WAYLAND_DISPLAY",
                "-u",
                "SDL_VIDEODRIVER",
                "DISPLAY=" + display.name(),
                buildFolder() / "bin/lexiroam",
                "--data-dir",
                path("phone"),
                "--frames",
                "1000000000",
                "--screenshot",
                path("last.png")};
    }

    /// The same, once `layData` has filled the folder.
    std::vector<std::string> firstLaunch() const {
        if (layData) layData(path("phone"));
        return launcher();
    }

    /// Presses the key over the window, which takes keys while the pointer is over it.
    void press(const std::string& key) const { display.perform("mousemove --window " + window + " 10 10 key " + key); }

    TemporaryFolder folder;
    VirtualDisplay display;
    DataLayer layData;
    Process game{firstLaunch()};
    std::string window;
    std::optional<GameWindow> screen;
};

}  // namespace support
