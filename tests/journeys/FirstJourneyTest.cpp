#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/tutorial/TutorialComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

class FirstJourneyTest : public support::LevelTest {
protected:
    static constexpr int MOST_LESSON_STEPS = 3;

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

    restart();
    EXPECT_TRUE(gameGlobals().getLevelProgressionManager().isLevelUnlocked("states/levels/paris/2"));
}

TEST_F(FirstJourneyTest, EveryLessonIsShownOnceAndLeavesItsLevelPlayable) {
    for (const std::string level :
         {"paris/2", "paris/3", "paris/4", "paris/5", "paris/6", "paris/7", "paris/8", "paris/9", "cairo/12",
          "cairo/14", "cairo/16", "cairo/18", "cairo/19", "kyoto/21", "kyoto/22", "kyoto/23", "kyoto/24", "kyoto/30"}) {
        SCOPED_TRACE(level);
        startLevelFile("states/levels/" + level);
        ASSERT_TRUE(player.findTutorialStep());
        // A lesson has a step or two, and then the board is the player's own.
        for (int step = 1; step <= MOST_LESSON_STEPS && !component<TutorialComponent>().isTutorialOver(); ++step) {
            stepSeconds(0.3f);
            screenshot("lesson-" + level.substr(level.find('/') + 1) + (step > 1 ? "-" + std::to_string(step) : ""));
            player.takeTurn();
        }
        ASSERT_TRUE(component<TutorialComponent>().isTutorialOver());
        const std::size_t wordsOfTheLesson = playedWords().size();
        player.takeTurn();
        EXPECT_EQ(playedWords().size(), wordsOfTheLesson + 1);
        // The tilting lesson leaves the device turned.
        turnDevice(Direction::Down);
    }
    startLevelFile("states/levels/paris/2");
    EXPECT_FALSE(player.findTutorialStep());
}

}  // namespace
}  // namespace game
