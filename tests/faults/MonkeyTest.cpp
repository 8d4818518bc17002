#include "support/Monkey.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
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

class MonkeyTest : public GameTest, public testing::WithParamInterface<std::uint32_t> {
protected:
    /// Boots, plays so many random events from the landing page with the seed of the case, and expects no fault.
    Monkey::Tally playFromTheLandingPage(int events) {
        boot();
        Monkey monkey(*this, GetParam());
        monkey.play(events);
        EXPECT_THAT(monkey.tally().faults, IsEmpty());
        return monkey.tally();
    }
};

// From the landing page, random play wanders through the menus and the map into levels and dialogs.
TEST_P(MonkeyTest, NothingBreaksWhereverRandomPlayLeads) {
    EXPECT_THAT(playFromTheLandingPage(SHORT_ROUND).screens, SizeIs(Ge(3u)))
        << "The monkey never left the first screens";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Values(1u, 2u));

class MonkeyRoundTest : public MonkeyTest {};

// Whole rounds of the faults bench that once failed, by their seeds. Seed 3 met Connect on the panel of a lost level,
// whose connecting dialog then stayed; with double taps, it tapped a price in the token store in two frames running,
// the second tap bought again as the store was closing, and the second close took the map away and left no state.
TEST_P(MonkeyRoundTest, ARoundThatOnceFailedNowPasses) { playFromTheLandingPage(FULL_ROUND); }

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

/// A player who has won Paris's first nine levels, so that random play that leaves a level which turns can come back to
/// one, and the screens over it.
class MonkeyFurtherOnTest : public LevelTest {
protected:
    static constexpr int LEVELS_WON = 9;
    static constexpr int EVENTS = 8000;

    void SetUp() override {
        boot();
        auto& progression = game::gameGlobals().getLevelProgressionManager();
        for (int number = 1; number <= LEVELS_WON; ++number) {
            const std::string level = "states/levels/paris/" + std::to_string(number);
            progression.setScoreForLevel(level, 1000);
            progression.setNumberOfMasteryEarnedForLevel(level, 1);
        }
        progression.setHighestUnlockedLevelName("states/maps/progression/paris",
                                                "states/levels/paris/" + std::to_string(LEVELS_WON + 1));
        startLevelFile("states/levels/paris/" + std::to_string(LEVELS_WON));
    }
};

// Seed 40 once met the offer of a power-up in level 8 turned upside down, went offline and asked to buy: the notice
// that the internet was needed stood upright in the window, and so upside down for the player.
TEST_F(MonkeyFurtherOnTest, ScreensOverATurnedLevelTurnWithIt) {
    Monkey monkey(*this, 40);
    monkey.play(EVENTS);
    EXPECT_THAT(monkey.tally().faults, IsEmpty());
}

}  // namespace
}  // namespace support
