#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/components/rendering/DisplayNodes.h"
#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "game/UI/RotateOnDeviceOrientationChangeComponent.h"
#include "game/UI/UprightOnScreenComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "journeys/Journey.h"
#include "stage/graphics/Renderer.h"
#include "stage/scene/Director.h"
#include "support/Json.h"
#include "support/Upright.h"

namespace game {
namespace {

using support::angleOnScreen;
using testing::IsEmpty;

constexpr char LEVEL_7[] = "states/levels/paris/7";
// One move, in which CATS wins and CAT loses.
constexpr char ONE_MOVE_FOR_FOUR_TILES[] = R"({"TileGameModeComponent": {"NumberOfTilesToClear": 4},
    "LevelStatusManagerComponent": {"NumberOfMoves": 1}})";

/// How many quarter turns clockwise the picture stands in the window.
int windowTurns() { return stage::Director::getInstance().getRenderer().getSurface()->quarterTurns; }

constexpr int QUARTER = 90;
constexpr char PARIS_BACKDROP[] = "objects/levels/backgrounds/backgroundParis";

/// A player who wins or loses a turning level with the device on its side, and turns it back while one screen or
/// another is open.
class TurningBackTest : public support::Journey {
protected:
    /// A level 7 that turns from its first move, on a board that holds CATS.
    void SetUp() override {
        unlockTilt();
        setContent(LEVEL_7, support::jsonText(describeLevel({"DOGS", "CATS"}, ONE_MOVE_FOR_FOUR_TILES)));
    }

    /// Starts level 7, turns the device so that the tiles fall to the right, and plays the word.
    void playLevelSevenTurned(std::string_view word) {
        press("Level7");
        press("StartButton");
        joinLevel();
        tilt(Direction::Right);
        ASSERT_EQ(board().getGravity(), Direction::Right);
        playWord(word);
    }

    /// What follows the device on the screens that are open, and is not drawn for a device held upright: each dialog
    /// card and lesson bubble turned on the screen, and a board whose tiles do not fall down the screen.
    std::vector<std::string> drawnAskew() const {
        std::vector<std::string> askew;
        const std::function<void(const stage::Node&)> visit = [&](const stage::Node& node) {
            if (const auto* const object = dynamic_cast<const engine::SceneObject*>(&node)) {
                const bool followsTheDevice = object->getComponent<RotateOnDeviceOrientationChangeComponent>() ||
                                              object->getComponent<UprightOnScreenComponent>();
                if (followsTheDevice && angleOnScreen(node) != 0.0f) {
                    askew.push_back(object->getName() + " of " + states() + " at " +
                                    std::to_string(angleOnScreen(node)));
                }
                const auto* const board = object->getComponent<GameboardComponent>();
                if (board && board->getGravity() != Direction::Down) askew.push_back("the board of " + states());
            }
            for (const auto& child : node.getChildren()) visit(*child);
        };
        visit(*stage::Director::getInstance().getRunningScene());
        return askew;
    }

    /// Turns the device back upright, and gives whatever follows it the time to do so.
    void turnBackUpright(const std::string& screenshotName) {
        turnDevice(Direction::Down);
        stepSeconds(1.0f);
        screenshot("turning-back-" + screenshotName);
    }
};

TEST_F(TurningBackTest, TheDialogsAfterALevelWonTurnedAreDrawnUprightOnceTheDeviceIsBack) {
    goToLevelSevenOnTheMap();
    playLevelSevenTurned("CATS");
    waitForState("levelWonDialog");
    waitForRest();
    ASSERT_NE(angleOnScreen(get("Card")), 0.0f) << "the won panel is upright for the player who holds the device so";

    // Next while still turned: the level goes, and the map opens the next level's dialog by itself.
    ASSERT_NE(windowTurns(), 0);
    press("NextLevelButton");
    waitForState("levelStartDialog_8");
    waitForRest();
    EXPECT_EQ(windowTurns(), 0) << "the window stands upright again with the map";
    turnBackUpright("next-dialog");
    EXPECT_THAT(drawnAskew(), IsEmpty());

    press("CloseButton");
    waitForState("paris");
    EXPECT_THAT(drawnAskew(), IsEmpty());
    press("Level8");
    waitForState("levelStartDialog_8");
    waitForRest();
    screenshot("turning-back-reopened-dialog");
    EXPECT_THAT(drawnAskew(), IsEmpty());

    // Off a level the game follows the device no more, so the dialog stays as the map under it.
    turnDevice(Direction::Left);
    stepSeconds(1.0f);
    EXPECT_THAT(drawnAskew(), IsEmpty()) << "turned the other way over the map";
}

TEST_F(TurningBackTest, TurningBackUnderTheDialogOfALevelsEndTurnsTheLevelBehindItToo) {
    const struct {
        const char* end;
        const char* word;
        std::vector<std::string> buttons;
        const char* dialog;
    } ends[] = {
        {"won", "CATS", {}, "levelWonDialog"},
        {"out-of-moves", "CAT", {}, "loseEndConditionDialog"},
        {"lost", "CAT", {"GiveUpButton"}, "levelLostDialog"},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.end);
        switchDevice(end.end);
        goToLevelSevenOnTheMap();
        playLevelSevenTurned(end.word);
        for (const std::string& button : end.buttons) press(button);
        waitForState(end.dialog);
        waitForRest();
        EXPECT_NE(windowTurns(), 0) << "the dialog over the level turns with it";

        turnBackUpright(std::string(end.end) + "-panel");
        EXPECT_THAT(drawnAskew(), IsEmpty());
    }
}

TEST_F(TurningBackTest, ThePauseMenuOverATurnedLevelTurnsWithItAndTheWindowStandsUprightOnceTheLevelHasGone) {
    goToLevelSevenOnTheMap();
    press("Level7");
    press("StartButton");
    joinLevel();
    tilt(Direction::Right);
    const int turned = windowTurns();
    ASSERT_NE(turned, 0);
    pause();
    resume();
    step();
    EXPECT_EQ(windowTurns(), turned) << "losing the focus turns nothing";

    press("LevelSettingsButton");
    turnDevice(Direction::Left);
    stepSeconds(1.0f);
    EXPECT_EQ(windowTurns(), (turned + 2) % 4) << "the pause menu follows the device with the level under it";
    EXPECT_THAT(drawnAskew(), testing::Not(IsEmpty())) << "drawn for the device on its side";

    press("QuitButton");
    press("ButtonOne");
    waitForState("levelLostDialog");
    press("CloseButton");
    waitForState("paris");
    EXPECT_EQ(windowTurns(), 0);
    EXPECT_EQ(engine::globals().getOrientationManager().getOrientation(), engine::DeviceOrientation::Portrait);
}

// The lesson of a level, once done, holds nothing: a retry with the device on its side opens the level at the device's
// angle, with the tiles falling that way, rather than upright until the next turn.
TEST_F(TurningBackTest, ARetriedLevelWhoseLessonIsDoneTurnsWithTheDeviceStillHeldOnItsSide) {
    setContent(LEVEL_7, support::jsonText(describeLevel({"DOGS", "CATS"}, R"({
        "TileGameModeComponent": {"NumberOfTilesToClear": 4},
        "LevelStatusManagerComponent": {"NumberOfMoves": 1},
        "TutorialComponent": {"Name": "tilt", "TutorialSteps": ["objects/tutorial/lessons/tiltWhilePlaying"]}})")));
    goToLevelSevenOnTheMap();
    gameGlobals().getTutorialProgressionManager().setShouldShow("tilt", false);
    playLevelSevenTurned("CAT");
    const int turned = windowTurns();
    ASSERT_NE(turned, 0);
    press("GiveUpButton");
    waitForState("levelLostDialog");
    press("RetryButton");
    press("StartButton");
    joinLevel();
    stepSeconds(1.0f);
    screenshot("turning-back-retried-with-its-lesson-done");

    EXPECT_EQ(windowTurns(), turned);
    EXPECT_NE(engine::globals().getOrientationManager().getOrientation(), engine::DeviceOrientation::Portrait);
    EXPECT_EQ(board().getGravity(), Direction::Right);
    turnDevice(Direction::Down);
    waitForBoard();
    EXPECT_EQ(board().getGravity(), Direction::Down) << "the board still follows the device";
}

TEST_F(TurningBackTest, TheBackdropOfATurnedLevelStandsUprightInTheWindowAndFillsIt) {
    goToLevelSevenOnTheMap();
    press("Level7");
    press("StartButton");
    joinLevel();
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    for (const Direction gravity : {Direction::Right, Direction::Up, Direction::Left, Direction::Down}) {
        SCOPED_TRACE(static_cast<int>(gravity));
        tilt(gravity);
        stepSeconds(1.0f);
        screenshot("turning-backdrop-" + std::to_string(static_cast<int>(gravity)));

        const stage::Node& backdrop = *engine::findImageNode(get<engine::SceneObject>(PARIS_BACKDROP));
        EXPECT_EQ(std::fmod(angleOnScreen(backdrop) + static_cast<float>(QUARTER * windowTurns()), 360.0f), 0.0f);
        const stage::Size art = backdrop.getContentSize();
        for (const stage::Vec2 corner :
             {stage::Vec2{0, 0}, {screen.width, 0}, {0, screen.height}, {screen.width, screen.height}}) {
            const stage::Vec2 onArt = backdrop.convertToNodeSpace(corner);
            EXPECT_TRUE(onArt.x >= 0 && onArt.y >= 0 && onArt.x <= art.width && onArt.y <= art.height)
                << "the corner " << corner.x << "," << corner.y << " lies off the art, at " << onArt.x << ","
                << onArt.y;
        }
    }
}

/// A screen that does not follow the device, as the buttons from level 7 on the map open it.
struct HeldScreen {
    const char* name;
    std::vector<const char*> buttons;
};

const HeldScreen HELD_SCREENS[] = {
    {"landing_page", {"HomeButton"}},
    {"map", {}},
    {"landmark_popup", {"Arch"}},
    {"city_chooser", {"CitiesButton"}},
    {"store", {"StoreButton"}},
    {"level_start_dialog", {"Level6"}},
    {"level_that_does_not_turn", {"Level6", "StartButton"}},
    {"its_pause_menu", {"Level6", "StartButton", "LevelSettingsButton"}},
};

class HeldUprightTest : public TurningBackTest, public testing::WithParamInterface<HeldScreen> {};

TEST_P(HeldUprightTest, TheArrowsLeaveTheWindowUpright) {
    goToLevelSevenOnTheMap();
    for (const char* button : GetParam().buttons) press(button);
    stepSeconds(1.0f);
    const std::string shown = states();

    for (const int quarterTurns : {1, 3, 2}) {
        turn(quarterTurns);
        stepSeconds(0.5f);
        EXPECT_EQ(windowTurns(), 0) << quarterTurns << " over " << shown;
    }
    screenshot(std::string("held-upright-") + GetParam().name);
    EXPECT_EQ(engine::globals().getOrientationManager().getOrientation(), engine::DeviceOrientation::Portrait);
    EXPECT_THAT(drawnAskew(), IsEmpty());
    EXPECT_EQ(states(), shown);
}

INSTANTIATE_TEST_SUITE_P(Screens, HeldUprightTest, testing::ValuesIn(HELD_SCREENS),
                         [](const testing::TestParamInfo<HeldScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
