#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "stage/graphics/Image.h"
#include "support/Folders.h"
#include "support/Game.h"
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

constexpr WindowPoint CONTINUE_ON_DAILY_GIFT{320, 817};
constexpr WindowPoint PAY_AT_THE_GATE{390, 770};

/// Fills a data folder before the game first starts on it.
using DataLayer = std::function<void(const std::filesystem::path& data)>;

/// Fills a data folder as the game leaves it once `play` has run on a phone of its own and the game has saved.
inline void keepAPhoneAfter(const std::filesystem::path& data, const std::function<void()>& play) {
    struct Phone : Game {
        void keepDataIn(const std::filesystem::path& copy) {
            stopHost();
            std::filesystem::copy(dataFolder(), copy, std::filesystem::copy_options::recursive);
            startHost();
        }
    } phone;
    // Offline, so that the save holds no player of the test's own server.
    phone.setOnline(false);
    phone.boot();
    play();
    engine::globals().getBlobStorageManager().saveBlob();
    phone.keepDataIn(data);
}

/// Where a point of the upright window lies once the device, and the window with it, has turned a quarter to the
/// right, or to the left: the picture turns with the device.
inline WindowPoint turnedRight(WindowPoint upright) { return {WINDOW_HEIGHT - upright.y, upright.x}; }
inline WindowPoint turnedLeft(WindowPoint upright) { return {upright.y, WINDOW_WIDTH - upright.x}; }

/// A level of Paris that CAT wins, on a board of that one row, and where the upright window shows it.
namespace catLevel {

constexpr WindowPoint LETTERS[] = {{240, 638}, {320, 638}, {400, 638}};
/// The stem of the T, which the window shows once the tiles have fallen in and nothing covers them.
constexpr Sight BOARD{LETTERS[2], {0, 0, 0}};

/// Lays it in the data folder over the shipped level, as a downloaded patch would be. The tiles that fall in after
/// CAT are A, E and T, which spell a word in any order (EAT, TEA, ATE): a row of chance letters can hold none, and
/// the level would then end as lost for a reason that no journey looks at. Unless CAT is to win, the level asks for
/// more tiles than CAT clears, in a single move.
inline void lay(const std::filesystem::path& data, int number, bool turns, bool catWins = true) {
    writeFile(data / "files/data/content/states/levels/paris" / (std::to_string(number) + ".json"),
              R"({"base": "objects/levels/baseLevel", "components": {
        "BonusTileFormationComponent": {"IsEnabled": false},
        "LetterBagManagerComponent": {"LetterBags": {"Drop": {"LetterBag": {
            "UseDefaultLetterDistribution": false, "LetterDistributionOverrides": {"A": 1, "E": 1, "T": 1}}}}},
        "GameboardComponent": {"TotalWidth": 3, "TotalHeight": 1, "GridDefinition": "000", "TilesMap": {
            "0,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "C"}}},
            "1,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "A"}}},
            "2,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "T"}}}}},
        "LevelStatusManagerComponent": {"NumberOfMoves": )" +
                  std::string(catWins ? "9" : "1") + R"(, "MasteryLevels": [100, 2000, 3000], "TiltEnabled": )" +
                  std::string(turns ? "true" : "false") + R"(},
        "TileGameModeComponent": {"NumberOfTilesToClear": )" +
                  std::string(catWins ? "3" : "6") + "}}}");
}

}  // namespace catLevel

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

    /// Clicks, and waits until the other point shows something else for a while, as the screen answers the click.
    bool clickAndWatch(WindowPoint click, WindowPoint watched) {
        const stage::Color4 before = screen->colorAt(watched);
        screen->click(click);
        return screen->becomes(watched, {before.r, before.g, before.b}, false, PATIENCE / TRIES);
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

    bool isLandscape() const {
        const VirtualDisplay::Place place = display.placeOf(window);
        return place.width > place.height;
    }

    /// Waits until the window has taken that shape, as it does when it turns, and fails if it never does.
    void waitForShape(bool landscape) {
        const auto deadline = Clock::now() + PATIENCE;
        while (isLandscape() != landscape && Clock::now() < deadline) std::this_thread::sleep_for(POLL);
        EXPECT_EQ(isLandscape(), landscape) << "the window stays " << windowSize();
        screen->follow();
    }

    /// From a level's start dialog, or the gate or the day's gift before it, to a board that the window shows and
    /// that takes a swipe. A tap while a dialog still pops in can be lost, so each is tapped until it goes.
    void startLevel(Sight board) {
        const Sight ahead[] = {board,
                               {shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON},
                               {PAY_AT_THE_GATE, shipped::ORANGE_BUTTON},
                               {CONTINUE_ON_DAILY_GIFT, shipped::ORANGE_BUTTON}};
        for (int taps = 0; taps < TRIES * std::ssize(ahead); ++taps) {
            const std::optional<std::size_t> seen = screen->firstToShow(ahead, PATIENCE);
            if (seen == 0) return;
            if (!seen) break;
            screen->click(ahead[*seen].point);
            screen->becomes(ahead[*seen].point, ahead[*seen].color, false, PATIENCE / TRIES);
        }
        fail(board.point);
    }

    /// Presses the arrow key where a screen follows the device, and waits for the window to turn with it.
    void turn(const std::string& arrow, bool toLandscape) {
        press(arrow);
        waitForShape(toLandscape);
    }

    TemporaryFolder folder;
    VirtualDisplay display;
    DataLayer layData;
    Process game{firstLaunch()};
    std::string window;
    std::optional<GameWindow> screen;
};

}  // namespace support
