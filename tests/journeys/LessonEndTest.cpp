#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/components/ui/overlay/OverlayComponent.h"
#include "engine/globals/ExperimentNames.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/TutorialProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/tutorial/TileSelectorComponent.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "journeys/Journey.h"
#include "support/Json.h"
#include "support/Recorder.h"

namespace game {
namespace {

constexpr char LEVEL_7[] = "states/levels/paris/7";
// Longer than the waits of both hints, and than a round of the word hint.
constexpr float HINT_WAIT_SECONDS = 20.0f;

/// A player who leaves level 7 while its lesson is showing, and looks at what the dialogs that follow lie over.
class LessonEndTest : public support::Journey {
protected:
    void startLevelSeven() {
        press("Level7");
        press("StartButton");
        joinLevel();
    }

    /// What is left of the lesson over the level: its step with the bubble, the hand, the darkened overlay.
    std::string lessonLeftOnScreen() const {
        std::string left;
        if (player.findTutorialStep() || find("Bubble")) left += " bubble";
        if (findTileSelector(root())) left += " hand";
        if (const auto* const overlay = root().getComponent<engine::OverlayComponent>();
            overlay && overlay->isEnabled())
            left += " overlay";
        if (!selectedLetters().empty()) left += " selection " + selectedLetters();
        return left;
    }

    /// A level 7 of two rows whose turning lesson lets the player swipe CAT, which its hand traces and its overlay
    /// lights, and waits for the right arrow key all the while.
    void layLevelSevenWithALessonThatPointsAtAWord(std::string_view goal,
                                                   const std::vector<std::string>& rows = {"DOGS", "CATS"}) {
        setContent("objects/tutorial/lessons/tiltWhilePlaying", R"({
            "base": "objects/tutorial/lessons/tiltTry",
            "components": {
                "ConstrainGameboardInteractionComponent": {"AlwaysConstrainBoard": false, "GridIndicesAllowed": [0, 0, 1, 0, 2, 0]},
                "TutorialStepComponent": {"HighlightData": [{"GameboardHighlightData": {"GridIndices": [0, 0, 1, 0, 2, 0]}}]}
            }})");
        refillWith("E");
        Json::Value level = describeLevel(rows, goal);
        Json::Value& root = level["components"];
        root["OverlayComponent"]["LayerName"] = GameboardComponent::OVERLAY_LAYER_3;
        root["GameboardIdleTransitionConditionComponent"] = Json::objectValue;
        root["TutorialComponent"]["Name"] = "tilt";
        root["TutorialComponent"]["TutorialSteps"].append("objects/tutorial/lessons/tiltWhilePlaying");
        setContent(LEVEL_7, support::jsonText(level));
    }

    /// `buttons` lead from the first dialog to `dialog`, the one of the level's end.
    void playTheWordAndExpectNothingOfTheLessonOver(const std::string& name, const std::vector<std::string>& buttons,
                                                    const std::string& dialog) {
        goToLevelSevenOnTheMap();
        startLevelSeven();
        stepSeconds(1.0f);
        screenshot("lesson-end-" + name + "-before");
        ASSERT_THAT(lessonLeftOnScreen(), testing::StartsWith(" bubble hand overlay"));

        playPath({{0, 0}, {1, 0}, {2, 0}});
        for (const std::string& button : buttons) press(button);
        waitForState(dialog);
        waitForRest();
        screenshot("lesson-end-" + name + "-dialog");
        EXPECT_EQ(lessonLeftOnScreen(), "");
    }

    /// Steps for a while under the dialog that is open, and tells whether a word or tilt hint showed on the level.
    bool isAHintShownUnderTheDialog() {
        std::vector<std::unique_ptr<support::Recorder<float>>> hintedTiles;
        for (engine::SceneObject* const tile : board().getVisibleTileObjects()) {
            hintedTiles.push_back(std::make_unique<support::Recorder<float>>(*tile, "FadeIn"));
        }
        return stepUntil(
            [&] {
                return find("Phone") ||
                       std::ranges::any_of(hintedTiles, [](const auto& tile) { return tile->count(); });
            },
            HINT_WAIT_SECONDS);
    }

    /// Level 7 as a golf level of `rows` with one move, whose CAT ends it while the lesson still shows.
    void loseAGolfLevelDuringItsLessonAndExpectNoHintUnderItsDialogs(const std::string& name,
                                                                     const std::vector<std::string>& rows) {
        server.setVariant(engine::experiments::TILT_HINT, 2);
        defineTile('t', R"({"base": "objects/levels/tiles/golfToken"})");
        defineTile('g', R"({"base": "objects/levels/tiles/golfGoal"})");
        layLevelSevenWithALessonThatPointsAtAWord(R"({
            "GolfGameModeComponent": {}, "TiltHintComponent": {}, "LevelStatusManagerComponent": {"NumberOfMoves": 1}})",
                                                  rows);
        goToLevelSevenOnTheMap();
        startLevelSeven();
        stepSeconds(1.0f);
        ASSERT_THAT(lessonLeftOnScreen(), testing::StartsWith(" bubble hand overlay"));

        playPath({{0, 0}, {1, 0}, {2, 0}});
        ASSERT_TRUE(stepUntil([&] { return isShown("GiveUpButton"); }));
        EXPECT_FALSE(isAHintShownUnderTheDialog()) << "under the offer of more moves";
        screenshot("lesson-end-" + name + "-offer");
        press("GiveUpButton");
        waitForState("levelLostDialog");
        EXPECT_FALSE(isAHintShownUnderTheDialog()) << "under Level failed";
    }

    static bool findTileSelector(const stage::Node& node) {
        const auto* const object = dynamic_cast<const engine::SceneObject*>(&node);
        if (object && object->getComponent<TileSelectorComponent>()) return true;
        return std::ranges::any_of(node.getChildren(), [](const auto& child) { return findTileSelector(*child); });
    }
};

TEST_F(LessonEndTest, QuittingDuringTheTurningLessonLeavesNoBubbleOverTheDialogsThatFollow) {
    const std::pair<const char*, std::function<void()>> waysToPause[] = {
        {"pause-button", [this] { press("LevelSettingsButton"); }},
        {"back-key", [this] { pressBack(); }},
    };
    goToLevelSevenOnTheMap();
    for (const auto& [way, pause] : waysToPause) {
        SCOPED_TRACE(way);
        startLevelSeven();
        ASSERT_TRUE(player.takeTurn());
        ASSERT_EQ(textOf("Bubble"), "Try it: press the right arrow key.");
        stepSeconds(0.5f);
        screenshot(std::string("lesson-end-quit-") + way + "-before");

        pause();
        press("QuitButton");
        press("ButtonOne");
        waitForState("levelLostDialog");
        waitForRest();
        screenshot(std::string("lesson-end-quit-") + way + "-failed");
        EXPECT_EQ(lessonLeftOnScreen(), "") << "over Level failed";

        press("RetryButton");
        waitForState("levelStartDialog_7");
        waitForRest();
        EXPECT_EQ(lessonLeftOnScreen(), "") << "over the level start dialog";
        press("CloseButton");
        waitForState("paris");
    }
}

TEST_F(LessonEndTest, ALevelRetriedAfterQuittingItsLessonTeachesItAgainFromItsFirstStep) {
    goToLevelSevenOnTheMap();
    startLevelSeven();
    ASSERT_TRUE(player.takeTurn());
    ASSERT_EQ(textOf("Bubble"), "Try it: press the right arrow key.");
    press("LevelSettingsButton");
    press("QuitButton");
    press("ButtonOne");
    waitForState("levelLostDialog");

    press("RetryButton");
    waitForState("levelStartDialog_7");
    press("StartButton");
    joinLevel();
    stepSeconds(0.5f);
    screenshot("lesson-end-retried");
    EXPECT_EQ(textOf("Bubble"), "From now on the board turns! The left and right arrow keys tip the tiles that way.");
    EXPECT_THAT(lessonLeftOnScreen(), testing::StartsWith(" bubble overlay"));
    EXPECT_FALSE(status().isTiltEnabled());

    ASSERT_TRUE(player.takeTurn());
    ASSERT_EQ(textOf("Bubble"), "Try it: press the right arrow key.");
    ASSERT_TRUE(player.takeTurn());
    waitForRest();
    EXPECT_EQ(lessonLeftOnScreen(), "");
    EXPECT_TRUE(component<TutorialComponent>().isTutorialOver());
    EXPECT_TRUE(status().isTiltEnabled());
    EXPECT_EQ(board().getGravity(), Direction::Right);
    EXPECT_FALSE(gameGlobals().getTutorialProgressionManager().shouldShow("tilt"));
}

// The hand must not go on picking tiles through the finale, where some have no letter to show.
TEST_F(LessonEndTest, AWinWhileALessonPointsAtTheBoardLeavesNothingOfItOverTheDialog) {
    layLevelSevenWithALessonThatPointsAtAWord(R"({"TileGameModeComponent": {"NumberOfTilesToClear": 3}})");
    playTheWordAndExpectNothingOfTheLessonOver("win", {}, "levelWonDialog");
}

TEST_F(LessonEndTest, GivingUpWhenOutOfMovesDuringALessonLeavesNothingOfItOverTheDialog) {
    layLevelSevenWithALessonThatPointsAtAWord(R"({
        "LevelStatusManagerComponent": {"NumberOfMoves": 1}, "TileGameModeComponent": {"NumberOfTilesToClear": 30}})");
    playTheWordAndExpectNothingOfTheLessonOver("out-of-moves", {"GiveUpButton"}, "levelLostDialog");
}

// The lesson's end lets the hints go, and they must not find a level that is over.
TEST_F(LessonEndTest, NoWordHintStirsTheBoardUnderTheDialogOfALevelWonDuringItsLesson) {
    layLevelSevenWithALessonThatPointsAtAWord(R"({"TileGameModeComponent": {"NumberOfTilesToClear": 3}})");
    goToLevelSevenOnTheMap();
    startLevelSeven();
    stepSeconds(1.0f);
    ASSERT_THAT(lessonLeftOnScreen(), testing::StartsWith(" bubble hand overlay"));

    playPath({{0, 0}, {1, 0}, {2, 0}});
    waitForState("levelWonDialog");
    EXPECT_FALSE(isAHintShownUnderTheDialog());
}

// A token that rests against the wall is what the tilt hint waits for, and while it waits the word hint is silent.
TEST_F(LessonEndTest, NoTiltHintShowsUnderTheDialogsOfAGolfLevelLostDuringItsLesson) {
    loseAGolfLevelDuringItsLessonAndExpectNoHintUnderItsDialogs("golf", {"DOGSEEE", "CATtEEg"});
}

// With the token away from the wall the tilt hint has nothing to say, and the word hint is free to stir the board.
TEST_F(LessonEndTest, NoWordHintStirsTheBoardUnderTheDialogsOfAGolfLevelLostDuringItsLesson) {
    loseAGolfLevelDuringItsLessonAndExpectNoHintUnderItsDialogs("golf-token-off-the-wall",
                                                                {"EEEtEEE", "DOGSEEE", "CATEEEg"});
}

}  // namespace
}  // namespace game
