#include <cstdint>
#include <string>
#include <string_view>

#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

struct Row {
    const char* level;
    std::uint32_t seed;
};

// One seed each on which the test player wins; the campaign benchmark plays twenty. The hints draw from the same
// generator as the letters, so a change to what they choose moves the boards that a seed deals.
constexpr Row ROWS[] = {
    {"paris/1", 1},  {"paris/2", 1},  {"paris/3", 1},  {"paris/4", 1},  {"paris/5", 2},  {"paris/6", 1},
    {"paris/7", 2},  {"paris/8", 1},  {"paris/9", 2},  {"paris/10", 1}, {"cairo/11", 2}, {"cairo/12", 1},
    {"cairo/13", 2}, {"cairo/14", 1}, {"cairo/15", 1}, {"cairo/16", 1}, {"cairo/17", 1}, {"cairo/18", 1},
    {"cairo/19", 1}, {"cairo/20", 1}, {"kyoto/21", 1}, {"kyoto/22", 1}, {"kyoto/23", 1}, {"kyoto/24", 1},
    {"kyoto/25", 3}, {"kyoto/26", 1}, {"kyoto/27", 1}, {"kyoto/28", 2}, {"kyoto/29", 1}, {"kyoto/30", 1},
};

// Each level runs in a process of its own, as a new player's game would: what earlier levels leave behind, such as
// the tuning that follows a loss, would otherwise change the board that a seed deals.
class CampaignTest : public support::LevelTest, public testing::WithParamInterface<Row> {};

TEST_P(CampaignTest, AnOrdinaryPlayerWinsTheLevelAndEarnsAStar) {
    const Row& row = GetParam();
    const support::Player::Result result =
        support::Player(*this, row.seed).playLevelFile(std::string("states/levels/") + row.level);
    EXPECT_TRUE(result.isWon) << row.level << " on seed " << row.seed;
    EXPECT_GE(result.stars, 1u) << result.score;
    // Paris leaves its last star to players who find the longer words.
    if (std::string_view(row.level).starts_with("paris/")) EXPECT_LT(result.stars, 3u) << result.score;
}

std::string nameOf(const testing::TestParamInfo<Row>& info) {
    std::string name = info.param.level;
    name[name.find('/')] = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest, testing::ValuesIn(ROWS), nameOf);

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

// Bonus tiles wait for level 2, whose lesson tells what they do: level 1's meter fills to one letter short of a tile.
TEST_F(LessonTest, TheFirstLevelsMeterStopsShortOfABonusTile) {
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(support::Player(*this, seed).playLevelFile("states/levels/paris/1").isWon);
        EXPECT_EQ(status().getNumBonusTilesCreated(), 0u);
        EXPECT_EQ(component<BonusTileFormationComponent>().getTilesToClearUntilNextBonusTile(), 1u);
        screenshot("level-1-meter-at-the-end-" + std::to_string(seed));
    }
}

// The lesson gives a hammer and has the player swing it.
TEST_F(LessonTest, TheHammerIsAGiftOnlyTheFirstTime) {
    const auto hammers = [] { return gameGlobals().getItemManager().getQuantity("items/powerUps/HammerPowerUp"); };
    boot();
    const auto before = hammers();
    startAfterTheLesson("paris/8");
    EXPECT_EQ(status().getNumPowerUpUses("HammerPowerUp"), 1u);
    EXPECT_EQ(hammers(), before);
    startAfterTheLesson("paris/8");
    EXPECT_EQ(status().getNumPowerUpUses("HammerPowerUp"), 0u);
    EXPECT_EQ(hammers(), before);
}

}  // namespace
}  // namespace game
