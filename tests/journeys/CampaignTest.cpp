#include <cstdint>
#include <string>

#include "support/Campaign.h"
#include "support/LevelTest.h"
#include "support/Player.h"

namespace game {
namespace {

struct Play {
    int level;
    std::uint32_t seed;
};

/// A seed on which the test player wins each level. The campaign benchmark plays twenty of them.
constexpr Play PLAYS[] = {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}};

class CampaignTest : public support::LevelTest, public testing::WithParamInterface<Play> {};

TEST_P(CampaignTest, TheTestPlayerWinsWithAtLeastOneStar) {
    const auto [level, seed] = GetParam();
    const support::Player::Result result =
        support::Player(*this, seed).playLevelFile(support::campaignLevels().at(level));
    EXPECT_TRUE(result.isWon) << "after " << result.wordsPlayed << " words";
    EXPECT_GE(result.stars, 1u) << result.score << " points";
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest, testing::ValuesIn(PLAYS), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "Seed" + std::to_string(info.param.seed);
});

}  // namespace
}  // namespace game
