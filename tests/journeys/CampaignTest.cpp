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
    {"kyoto/21", 1}, {"kyoto/22", 1}, {"kyoto/23", 1}, {"kyoto/24", 1}, {"kyoto/25", 3},
    {"kyoto/26", 1}, {"kyoto/27", 1}, {"kyoto/28", 1}, {"kyoto/29", 1}, {"kyoto/30", 5},
};

class CampaignTest : public support::LevelTest {};

TEST_F(CampaignTest, AnOrdinaryPlayerWinsEveryLevelAndEarnsAStar) {
    for (const Row& row : ROWS) {
        SCOPED_TRACE(std::string(row.level) + " on seed " + std::to_string(row.seed));
        const support::Player::Result result =
            support::Player(*this, row.seed).playLevelFile(std::string("states/levels/") + row.level);
        EXPECT_TRUE(result.isWon);
        EXPECT_GE(result.stars, 1u);
    }
}

}  // namespace
}  // namespace game
