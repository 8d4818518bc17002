#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "journeys/WindowJourney.h"
#include "support/Folders.h"
#include "support/GameWindow.h"
#include "support/Process.h"

using namespace support;

namespace {

constexpr int LEVELS_BEFORE_THE_TURNING_ONE = 6;

constexpr WindowPoint NEXT_ON_WON_PANEL{235, 652};
/// The won panel turns with the device over the level, shrunk to fit: its Next, once the window has turned.
constexpr WindowPoint NEXT_ON_TURNED_WON_PANEL{515, 385};
constexpr WindowPoint CLOSE_LEVEL_START{534, 250};
constexpr WindowPoint HEART_ON_MAP{30, 45};
constexpr WindowPoint LEVEL_8_ON_MAP{180, 680};
constexpr stage::Color3 RED_HEART{232, 76, 88};

/// Paris's first seven levels, of which only the last turns.
void layQuickLevels(const std::filesystem::path& data) {
    for (int number = 1; number <= LEVELS_BEFORE_THE_TURNING_ONE + 1; ++number) {
        catLevel::lay(data, number, number > LEVELS_BEFORE_THE_TURNING_ONE);
    }
}

WindowPoint upright(WindowPoint point) { return point; }

/// The program that ./run starts, in a real window, played with the X server's mouse and keyboard, by a player who
/// wins the levels before the turning one and then that one with the device turned.
class TurningBackWindowTest : public WindowJourney {
protected:
    TurningBackWindowTest() : WindowJourney(SCREEN_SIDE, layQuickLevels) {}

    /// Swipes CAT on the board, as the window shows it, until the won panel offers Next.
    void winWithCat(WindowPoint (*place)(WindowPoint), WindowPoint next) {
        const WindowPoint letters[] = {place(catLevel::LETTERS[0]), place(catLevel::LETTERS[1]),
                                       place(catLevel::LETTERS[2])};
        const auto swipe = [&] {
            screen->glide(letters);
            screen->release();
        };
        repeatUntil(swipe, next, shipped::GREEN_BUTTON);
    }
};

TEST_F(TurningBackWindowTest, TheWindowTurnsOnlyWithALevelThatTurnsAndStandsUprightAgainWithTheScreenAfterIt) {
    ASSERT_EQ(windowSize(), "640x1136");
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    // The window takes the arrow before the click, so the click would miss if it had turned.
    press("Right");
    screen->click(shipped::PLAY_ON_LANDING_PAGE);
    waitFor(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    EXPECT_EQ(windowSize(), "640x1136") << "after an arrow on the landing page";
    look("turning-back-map");
    press("Left");
    screen->click(shipped::FIRST_LEVEL_ON_MAP);
    waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    EXPECT_EQ(windowSize(), "640x1136") << "after an arrow on the map";

    // Each Next leads back to the map, which opens the next level's dialog by itself.
    for (int level = 1; level <= LEVELS_BEFORE_THE_TURNING_ONE; ++level) {
        startLevel(catLevel::BOARD);
        if (level == LEVELS_BEFORE_THE_TURNING_ONE) press("Right");
        winWithCat(upright, NEXT_ON_WON_PANEL);
        ASSERT_FALSE(HasFailure()) << "level " << level;
        screen->click(NEXT_ON_WON_PANEL);
    }
    EXPECT_EQ(windowSize(), "640x1136") << "after an arrow in a level that does not turn";

    startLevel(catLevel::BOARD);
    look("turning-back-level-7");
    turn("Right", true);
    waitFor(turnedRight(catLevel::BOARD.point), catLevel::BOARD.color);
    winWithCat(turnedRight, NEXT_ON_TURNED_WON_PANEL);
    look("turning-back-won-turned");
    ASSERT_FALSE(HasFailure()) << "the turned level";
    screen->click(NEXT_ON_TURNED_WON_PANEL);

    // Off the level the game no longer follows the device, and the window stands upright with the map.
    waitForShape(false);
    waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    look("turning-back-level-8-dialog");
    screen->click(CLOSE_LEVEL_START);
    waitFor(HEART_ON_MAP, RED_HEART);
    look("turning-back-map-after-the-level");
    screen->click(LEVEL_8_ON_MAP);
    waitFor(shipped::PLAY_IN_LEVEL_START, shipped::GREEN_BUTTON);
    look("turning-back-level-8-reopened");
}

}  // namespace
