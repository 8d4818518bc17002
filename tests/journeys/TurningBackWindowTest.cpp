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

// A new player who connects to Facebook on the landing page, with a single life.
constexpr WindowPoint CONNECT_ON_LANDING_PAGE{320, 971};
constexpr WindowPoint OK_WHEN_CONNECTED{200, 754};  ///< Beside its word.
constexpr WindowPoint CLOSE_GIFTS{520, 172};
constexpr stage::Color3 CORAL{240, 107, 100};
constexpr stage::Color3 BLUE_BUTTON{82, 146, 221};

/// Where the dialogs that follow a loss show their buttons once the window has turned right, each beside its word:
/// the level's own dialogs shrunk on their cards, and the notice of a sent request shrunk as a whole.
namespace turnedRightOverTheLevel {

constexpr WindowPoint GIVE_UP{490, 472};
constexpr WindowPoint TRY_AGAIN{490, 379};
constexpr WindowPoint ASK{490, 461};
constexpr WindowPoint SEND{515, 502};
constexpr WindowPoint OK_ON_SENT{490, 419};
constexpr WindowPoint RIBBON_OF_SENT{533, 168};  ///< Above the notice, for a device turned right.

}  // namespace turnedRightOverTheLevel

/// A first level that turns, and that CAT, its one move, cannot win; and a single life to lose in it.
void layALosingTurnedFirstLevel(const std::filesystem::path& data) {
    catLevel::lay(data, 1, true, false);
    writeFile(data / "files/data/content/configData/items/resources/energy.json", R"({"ResourceItem": {
        "DisplayName": "Lives", "AtlasPath": "res/art/UI/general/general.plist", "SpritePath": "icon_life.png",
        "NotificationName": "livesFull", "MaxTotalAmount": 5, "NewPlayerStartAmount": 1, "RegenerationInterval": 1800,
        "RegenerationQuantity": 1, "RegenerationMaximum": 5}})");
}

class OutOfLivesWindowTest : public WindowJourney {
protected:
    OutOfLivesWindowTest() : WindowJourney(SCREEN_SIDE, layALosingTurnedFirstLevel) {}

    /// Waits for the button to stand still, and clicks it.
    void clickWhenShown(WindowPoint button, stage::Color3 color) {
        waitFor(button, color);
        screen->click(button);
    }
};

// Out of lives in a level turned right: Give up, Try again, Ask, Send. Each screen on the way follows the device, and
// so does the notice that the request went out, which needs nothing of its own to do so.
TEST_F(OutOfLivesWindowTest, TheNoticeThatFriendsWereAskedIsUprightInTheTurnedLevel) {
    using namespace turnedRightOverTheLevel;
    waitFor(shipped::PLAY_ON_LANDING_PAGE, shipped::ORANGE_BUTTON);
    screen->click(CONNECT_ON_LANDING_PAGE);
    clickWhenShown(OK_WHEN_CONNECTED, shipped::GREEN_BUTTON);
    clickWhenShown(CLOSE_GIFTS, CORAL);
    clickWhenShown(shipped::FIRST_LEVEL_ON_MAP, shipped::CORAL_NODE);
    startLevel(catLevel::BOARD);
    turn("Right", true);
    waitFor(turnedRight(catLevel::BOARD.point), catLevel::BOARD.color);
    const WindowPoint letters[] = {turnedRight(catLevel::LETTERS[0]), turnedRight(catLevel::LETTERS[1]),
                                   turnedRight(catLevel::LETTERS[2])};
    repeatUntil(
        [&] {
            screen->glide(letters);
            screen->release();
        },
        GIVE_UP, CORAL);
    look("out-of-lives-out-of-moves-turned");
    ASSERT_FALSE(HasFailure()) << "the turned level's one move";

    screen->click(GIVE_UP);
    clickWhenShown(TRY_AGAIN, shipped::GREEN_BUTTON);
    clickWhenShown(ASK, BLUE_BUTTON);
    clickWhenShown(SEND, BLUE_BUTTON);
    look("out-of-lives-friend-selector-turned");
    waitFor(OK_ON_SENT, shipped::GREEN_BUTTON);
    waitFor(RIBBON_OF_SENT, CORAL);
    look("out-of-lives-sent-turned");
    EXPECT_TRUE(isLandscape()) << "the window still follows the device under the notice";
}

}  // namespace
