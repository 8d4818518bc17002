#include "support/Monkey.h"

#include "support/GameTest.h"
#include "support/LevelTest.h"

namespace support {
namespace {

using testing::Ge;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int SHORT_ROUND = 2000;
/// As the faults bench plays it.
constexpr int FULL_ROUND = 20'000;

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::uint32_t> {};

// From the landing page, random play wanders through the menus and the map into levels and dialogs.
TEST_P(MonkeyTest, NothingBreaksWhereverRandomPlayLeads) {
    boot();
    Monkey monkey(*this, GetParam());
    monkey.play(SHORT_ROUND);
    EXPECT_THAT(monkey.tally().faults, IsEmpty());
    EXPECT_THAT(monkey.tally().screens, SizeIs(Ge(3u))) << "The monkey never left the first screens";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u));

class MonkeyRoundTest : public GameTest, public testing::WithParamInterface<std::uint32_t> {};

// Whole rounds of the faults bench that once failed, by their seeds: seed 3 met Connect on the panel of a lost level,
// whose connecting dialog then stayed.
TEST_P(MonkeyRoundTest, ARoundThatOnceFailedNowPasses) {
    boot();
    Monkey monkey(*this, GetParam());
    monkey.play(FULL_ROUND);
    EXPECT_THAT(monkey.tally().faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRoundTest, testing::Values(3u));

class MonkeyInALevelTest : public LevelTest, public testing::WithParamInterface<const char*> {};

// Started inside a level, most of its swipes land on the board, through tilts, pauses and dialogs.
TEST_P(MonkeyInALevelTest, TheBoardAlwaysComesToRest) {
    startLevelFile(GetParam());
    Monkey monkey(*this, 7);
    monkey.play(SHORT_ROUND);
    EXPECT_THAT(monkey.tally().faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Levels, MonkeyInALevelTest,
                         testing::Values("states/levels/paris/1", "states/levels/paris/7", "states/levels/kyoto/25"),
                         [](const auto& info) { return "Level" + std::to_string(info.index); });

}  // namespace
}  // namespace support
