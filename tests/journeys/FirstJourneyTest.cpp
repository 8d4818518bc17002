/*
 * Follows a new player through the lessons. One test goes by the buttons from the landing page to
 * a first win and a relaunch; the other starts level files directly and takes the lessons turn by
 * turn. Both end by starting a level again to see that its lesson stays away.
 */
#include <string>
#include <utility>

#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

class FirstJourneyTest : public support::LevelTest {
protected:
    // Waits until the button shows, then lets the screen run for 2.5 seconds before the picture
    // and the tap. If the button never shows, only this method returns: the calling test runs on.
    void press(std::string_view button) {
        ASSERT_TRUE(stepUntil([&] { return isShown(button); })) << button << " in " << states();
        stepSeconds(2.5f);
        screenshot("journey-before-" + std::string(button));
        tap(button);
    }

    support::Player player{*this};
};

TEST_F(FirstJourneyTest, ANewPlayerLearnsToSwipeWinsAndFindsLevelTwoOpenAfterARelaunch) {
    boot();
    for (const char* button : {"PlayButton", "Level1", "StartButton"}) press(button);
    ASSERT_TRUE(player.play().isWon);
    EXPECT_EQ(playedWords().at(0), "CAT");

    press("NextLevelButton");
    waitForState("levelStartDialog_2");
    EXPECT_EQ(states(), "paris.levelStartDialog_2");

    // What was unlocked and which lesson was seen must both outlast the restart to pass the checks
    // below.
    restart();
    EXPECT_TRUE(gameGlobals().getLevelProgressionManager().isLevelUnlocked("states/levels/paris/2"));
    startLevelFile("states/levels/paris/1");
    EXPECT_FALSE(player.findTutorialStep()) << "a replay of level 1 starts without its lesson";
}

TEST_F(FirstJourneyTest, EveryLessonIsShownOnceAndLeavesItsLevelPlayable) {
    // A lesson takes a turn for each step that plays no word, and then one word: the one that it traces, or any.
    const std::pair<std::string, int> lessons[] = {
        {"paris/2", 3},  {"paris/3", 1},  {"paris/4", 1},  {"paris/5", 1},  {"paris/6", 2},  {"paris/7", 2},
        {"paris/8", 3},  {"paris/9", 1},  {"cairo/11", 1}, {"cairo/12", 1}, {"cairo/13", 3}, {"cairo/14", 1},
        {"cairo/15", 2}, {"cairo/16", 1}, {"cairo/17", 1}, {"cairo/18", 3}, {"kyoto/21", 1}, {"kyoto/22", 1},
        {"kyoto/23", 1}, {"kyoto/24", 1}, {"kyoto/30", 1}};
    for (const auto& [level, turns] : lessons) {
        SCOPED_TRACE(level);
        startLevelFile("states/levels/" + level);
        ASSERT_TRUE(player.findTutorialStep());
        stepSeconds(0.3f);
        screenshot("lesson-" + level.substr(level.find('/') + 1));
        // The bound is inclusive, for the word that ends the lesson: paris/2 with 3 takes four
        // turns, three for its steps and one for the word.
        for (int turn = 0; turn <= turns; ++turn) player.takeTurn();
        EXPECT_TRUE(component<TutorialComponent>().isTutorialOver());
        // Catches a wrong number in the table: a turn too many would play a second word.
        EXPECT_EQ(playedWords().size(), 1u);
        // The tilting lesson leaves the device turned.
        turnDevice(Direction::Down);
    }
    // The loop has already taken this level's lesson, so a second start in the same game must find
    // none.
    startLevelFile("states/levels/paris/2");
    EXPECT_FALSE(player.findTutorialStep());
}

}  // namespace
}  // namespace game
