// `faults.kills_lost`: of 200 sessions killed at seeded moments, those whose restart lost something acknowledged.

#include "faults/Trials.h"
#include "support/KillTrial.h"
#include "support/LevelTest.h"

namespace {

constexpr const char* FIGURE = "faults.kills_lost";
constexpr std::uint32_t KILLS = 200;
const bool declared = faults::declareFigure(FIGURE);

class KillTrials : public support::LevelTest, public testing::WithParamInterface<std::uint32_t> {};
INSTANTIATE_TEST_SUITE_P(Seeds, KillTrials, testing::Range(1u, KILLS + 1));

TEST_P(KillTrials, Kill) {
    const std::vector<std::string> losses = support::KillTrial(*this).run(GetParam());
    EXPECT_THAT(losses, testing::IsEmpty());
    faults::countTrial(FIGURE, HasFailure());
}

}  // namespace
