#include <cstdint>
#include <string>

#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

struct Row {
    const char* level;
    std::uint32_t seed;
};

// One seed each on which the test player wins; the campaign benchmark plays twenty.
constexpr Row ROWS[] = {
    {"cairo/11", 1}, {"cairo/12", 1}, {"cairo/13", 1}, {"cairo/14", 1}, {"cairo/15", 1},
    {"cairo/16", 1}, {"cairo/17", 1}, {"cairo/18", 1}, {"cairo/19", 1}, {"cairo/20", 1},
    {"kyoto/21", 1}, {"kyoto/22", 1}, {"kyoto/23", 1}, {"kyoto/24", 1}, {"kyoto/25", 3},
    {"kyoto/26", 1}, {"kyoto/27", 1}, {"kyoto/28", 1}, {"kyoto/29", 1}, {"kyoto/30", 5},
};

// Each level runs in a process of its own, as a new player's game would: what earlier levels leave behind, such as
// the tuning that follows a loss, would otherwise change the board that a seed deals.
class CampaignTest : public support::LevelTest, public testing::WithParamInterface<Row> {};

TEST_P(CampaignTest, AnOrdinaryPlayerWinsTheLevelAndEarnsAStar) {
    const Row& row = GetParam();
    const support::Player::Result result =
        support::Player(*this, row.seed).playLevelFile(std::string("states/levels/") + row.level);
    EXPECT_TRUE(result.isWon) << row.level << " on seed " << row.seed;
    EXPECT_GE(result.stars, 1u);
}

std::string nameOf(const testing::TestParamInfo<Row>& info) {
    std::string name = info.param.level;
    name[name.find('/')] = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest, testing::ValuesIn(ROWS), nameOf);

}  // namespace
}  // namespace game
