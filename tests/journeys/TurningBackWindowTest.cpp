#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <thread>

#include "journeys/WindowJourney.h"
#include "support/Folders.h"
#include "support/GameWindow.h"
#include "support/Process.h"

using namespace support;

namespace {

constexpr int LEVELS_BEFORE_THE_TURNING_ONE = 6;

// On a board of one row that holds CAT.
constexpr WindowPoint LETTERS_OF_CAT[] = {{240, 638}, {320, 638}, {400, 638}};
constexpr WindowPoint NEXT_ON_WON_PANEL{235, 652};
/// The won panel turns with the device over the level, shrunk to fit: its Next, once the window has turned.
constexpr WindowPoint NEXT_ON_TURNED_WON_PANEL{515, 385};
constexpr WindowPoint CLOSE_LEVEL_START{534, 250};
constexpr WindowPoint CONTINUE_ON_DAILY_GIFT{320, 817};
constexpr WindowPoint PAY_AT_THE_GATE{390, 770};
constexpr WindowPoint HEART_ON_MAP{30, 45};
constexpr WindowPoint LEVEL_8_ON_MAP{180, 680};
constexpr stage::Color3 RED_HEART{232, 76, 88};

/// A level that CAT wins, on a board of that one row.
std::string levelWonByCat(bool turns) {
    return R"({"base": "objects/levels/baseLevel", "components": {
        "BonusTileFormationComponent": {"IsEnabled": false},
        "GameboardComponent": {"TotalWidth": 3, "TotalHeight": 1, "GridDefinition": "000", "TilesMap": {
            "0,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "C"}}},
            "1,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "A"}}},
            "2,0": {"base": "objects/levels/tiles/letterTile", "components": {"LetterTileComponent": {"LetterOverride": "T"}}}}},
        "LevelStatusManagerComponent": {"NumberOfMoves": 9, "MasteryLevels": [100, 2000, 3000], "TiltEnabled": )" +
           std::string(turns ? "true" : "false") + R"(},
        "TileGameModeComponent": {"NumberOfTilesToClear": 3}}})";
}

/// Paris's first seven levels, laid in the data folder over the shipped ones as a downloaded patch would be.
std::filesystem::path layQuickLevels(const std::filesystem::path& data) {
    for (int number = 1; number <= LEVELS_BEFORE_THE_TURNING_ONE + 1; ++number) {
        const std::filesystem::path file =
            data / "files/data/content/states/levels/paris" / (std::to_string(number) + ".json");
        writeFile(file, levelWonByCat(number > LEVELS_BEFORE_THE_TURNING_ONE));
    }
    return data;
}

/// Where a point of the upright window lies once the device, and the window with it, has turned a quarter to the
/// right: the picture turns with the device.
WindowPoint turnedRight(WindowPoint upright) { return {WINDOW_HEIGHT - upright.y, upright.x}; }

/// The program that ./run starts, in a real window, played with the X server's mouse and keyboard, by a player who
/// wins the levels before the turning one and then that one with the device turned.
class TurningBackWindowTest : public WindowJourney {
protected:
    TurningBackWindowTest()
        : WindowJourney(SCREEN_SIDE, [](const std::filesystem::path& data) { layQuickLevels(data); }) {}

    /// Presses the arrow key over the window, and waits for the window to take its new shape.
    void turn(const std::string& arrow, bool toLandscape) {
        display.perform("mousemove --window " + window + " 10 10 key " + arrow);
        const auto isLandscape = [&] {
            const VirtualDisplay::Place place = display.placeOf(window);
            return place.width > place.height;
        };
        const auto deadline = Clock::now() + PATIENCE;
        while (isLandscape() != toLandscape && Clock::now() < deadline) std::this_thread::sleep_for(POLL);
        std::this_thread::sleep_for(GameWindow::STEADY);
        screen->follow();
    }

    /// From the level start dialog to the won panel, on a board of CAT.
    void winWithCat(WindowPoint (*place)(WindowPoint), WindowPoint next) {
        const WindowPoint play = place(shipped::PLAY_IN_LEVEL_START);
        const WindowPoint letters[] = {place(LETTERS_OF_CAT[0]), place(LETTERS_OF_CAT[1]), place(LETTERS_OF_CAT[2])};
        // A tap while the dialog still pops in can be lost, the goal card takes no swipe while it shows, and a gate
        // and the day's gift may come first.
        const auto playAndSwipe = [&] {
            for (const WindowPoint button : {place(PAY_AT_THE_GATE), place(CONTINUE_ON_DAILY_GIFT)}) {
                if (!looksLike(screen->colorAt(button), shipped::ORANGE_BUTTON)) continue;
                screen->click(button);
                std::this_thread::sleep_for(2 * GameWindow::STEADY);
            }
            if (looksLike(screen->colorAt(play), shipped::GREEN_BUTTON)) screen->click(play);
            std::this_thread::sleep_for(2 * GameWindow::STEADY);
            screen->glide(letters);
            screen->release();
        };
        repeatUntil(playAndSwipe, next, shipped::GREEN_BUTTON);
    }

    static WindowPoint upright(WindowPoint point) { return point; }
};

TEST_F(TurningBackWindowTest, AfterALevelWonTurnedTheNextLevelsDialogAndTheMapAreDrawnUprightOnceTheDeviceIsBack) {
    ASSERT_EQ(display.placeOf(window).width, WINDOW_WIDTH);
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    // Each Next leads back to the map, which opens the next level's dialog by itself.
    for (int level = 1; level <= LEVELS_BEFORE_THE_TURNING_ONE; ++level) {
        winWithCat(upright, NEXT_ON_WON_PANEL);
        ASSERT_FALSE(HasFailure()) << "level " << level;
        screen->click(NEXT_ON_WON_PANEL);
    }

    const auto payTheTollAndTakeTheGift = [&] {
        for (const WindowPoint button : {PAY_AT_THE_GATE, CONTINUE_ON_DAILY_GIFT}) {
            if (looksLike(screen->colorAt(button), shipped::ORANGE_BUTTON)) screen->click(button);
        }
    };
    repeatUntil(payTheTollAndTakeTheGift, shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    look("turning-back-level-7-dialog");
    turn("Right", true);
    winWithCat(turnedRight, NEXT_ON_TURNED_WON_PANEL);
    look("turning-back-won-turned");
    ASSERT_FALSE(HasFailure()) << "the turned level";
    screen->click(NEXT_ON_TURNED_WON_PANEL);

    // Off the level the game no longer follows the device: the dialog is drawn as the map under it, and both are
    // upright once the device is.
    waitFor(turnedRight(shipped::PLAY_IN_LEVEL_START), shipped::GREEN_BUTTON);
    look("turning-back-level-8-dialog-turned");
    turn("Left", false);
    waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    look("turning-back-level-8-dialog");

    screen->click(CLOSE_LEVEL_START);
    waitFor(HEART_ON_MAP, RED_HEART);
    look("turning-back-map");
    screen->click(LEVEL_8_ON_MAP);
    waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    look("turning-back-level-8-reopened");
}

}  // namespace
