#include <ostream>
#include <string>

#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

/// A shipped level and a seed on which the test player wins it. The benchmark plays many seeds; this plays one.
struct Play {
    std::string level;
    std::uint32_t seed;

    friend std::ostream& operator<<(std::ostream& out, const Play& play) { return out << play.level; }
};

class CampaignTest : public support::LevelTest, public testing::WithParamInterface<Play> {};

TEST_P(CampaignTest, AnOrdinaryPlayerWinsTheLevelWithoutEarningEveryStar) {
    const Play& play = GetParam();
    const auto result = support::Player(*this, play.seed).playLevelFile("states/levels/" + play.level);

    EXPECT_TRUE(result.isWon);
    // A win is worth a star, and the last star is left for players who find the longer words.
    EXPECT_GE(result.stars, 1u) << result.score;
    EXPECT_LT(result.stars, 3u) << result.score;
}

class LessonTest : public support::LevelTest {
protected:
    void startAfterTheLesson(const std::string& level) {
        startLevelFile("states/levels/" + level);
        while (player.findTutorialStep()) player.takeTurn();
    }

    support::Player player{*this};
};

// Players meet the turning board in the seventh level's lesson, and not before.
TEST_F(LessonTest, TheBoardTurnsOnlyFromTheSeventhLevelOn) {
    constexpr int FIRST_TILTING_LEVEL = 7;
    for (int number = 1; number <= 10; ++number) {
        SCOPED_TRACE(number);
        startAfterTheLesson("paris/" + std::to_string(number));
        tilt(Direction::Left);
        EXPECT_EQ(board().getGravity() == Direction::Left, number >= FIRST_TILTING_LEVEL);
        turnDevice(Direction::Down);
    }
}

TEST_F(LessonTest, TheHammerIsAGiftOnlyTheFirstTime) {
    const auto hammers = [] { return gameGlobals().getItemManager().getQuantity("items/powerUps/HammerPowerUp"); };
    boot();
    const auto before = hammers();
    startAfterTheLesson("paris/8");
    EXPECT_EQ(hammers(), before + 1);
    startAfterTheLesson("paris/8");
    EXPECT_EQ(hammers(), before + 1);
}

// Each city lists its levels in a suite of its own.
INSTANTIATE_TEST_SUITE_P(Paris, CampaignTest,
                         testing::Values(Play{"paris/1", 1}, Play{"paris/2", 1}, Play{"paris/3", 1}, Play{"paris/4", 2},
                                         Play{"paris/5", 1}, Play{"paris/6", 1}, Play{"paris/7", 1}, Play{"paris/8", 1},
                                         Play{"paris/9", 1}, Play{"paris/10", 1}),
                         [](const auto& info) {
                             std::string name = info.param.level;
                             name.replace(name.find('/'), 1, "_");
                             return name;
                         });

}  // namespace
}  // namespace game
