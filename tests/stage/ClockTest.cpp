/*
 * Checks that setting the wall clock back does not move the steady clock, and that a fixed seed
 * repeats its series.
 */
#include "stage/core/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace stage::clock {

TEST(ClockTest, SettingTheWallClockBackLeavesTheSteadyClockAlone) {
    freeze(1000s);
    const Duration start = steadyTime();
    advance(5s);
    // The wall clock jumps from 1005 s back to 10 s, while the steady clock keeps just the 5 s
    // advanced.
    freeze(10s);
    EXPECT_EQ(wallTime(), 10s);
    EXPECT_EQ(steadyTime() - start, 5s);
    thaw();
}

TEST(ClockTest, FixedSeedsRepeat) {
    fixSeeds(7);
    const std::array first{nextSeed(), nextSeed()};
    fixSeeds(7);
    EXPECT_EQ((std::array{nextSeed(), nextSeed()}), first);
    EXPECT_NE(first[0], first[1]);
    fixSeeds(std::nullopt);
}

}  // namespace stage::clock
