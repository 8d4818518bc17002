// `faults.monkey_failures`: of 50 rounds of 20,000 random events over the whole game, those that ended in a sanitizer
// report, an abort, a board that did not come to rest, or a screen that trapped the player (`support::TrapWatch`).
// Each round runs in a child process, so that a fault that kills it costs that round only.

#include <cstdlib>
#include <filesystem>

#include "faults/Trials.h"
#include "support/GameTest.h"
#include "support/Monkey.h"
#include "support/Process.h"

namespace {

constexpr const char* FIGURE = "faults.monkey_failures";
constexpr int ROUNDS = 50;
/// Long enough to wander far from the landing page, short enough that a crash costs little of the trial.
constexpr int EVENTS_PER_ROUND = 20'000;
/// Tells the child which round it plays.
constexpr const char* SEED_VARIABLE = "MONKEY_SEED";
const bool declared = faults::declareFigure(FIGURE);

class MonkeyTrials : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Rounds, MonkeyTrials, testing::Range(1, ROUNDS + 1));

TEST_P(MonkeyTrials, Round) {
    // The child runs one test of its own, so it must not inherit this process's share of a sharded run.
    support::Process round({"env", "-u", "GTEST_TOTAL_SHARDS", "-u", "GTEST_SHARD_INDEX",
                            SEED_VARIABLE + ("=" + std::to_string(GetParam())),
                            std::filesystem::read_symlink("/proc/self/exe").string(),
                            "--gtest_filter=MonkeyRound.DISABLED_Play", "--gtest_also_run_disabled_tests"});
    const int status = round.wait();
    const std::string output = round.output();
    // A filter that matches nothing passes too, so the round must say that it played.
    EXPECT_TRUE(status == 0 && output.find("[  PASSED  ] 1 test") != std::string::npos)
        << "Status " << status << ":\n"
        << output.substr(output.size() - std::min<std::size_t>(output.size(), 6000));
    faults::countTrial(FIGURE, HasFailure());
}

// The child's side: runs only when a round asks for it.
class MonkeyRound : public support::GameTest {};

TEST_F(MonkeyRound, DISABLED_Play) {
    const char* seed = std::getenv(SEED_VARIABLE);
    ASSERT_NE(seed, nullptr);
    boot();
    support::Monkey monkey(*this, static_cast<std::uint32_t>(std::stoul(seed)));
    monkey.play(EVENTS_PER_ROUND);
    EXPECT_THAT(monkey.tally().faults, testing::IsEmpty());
    std::string screens;
    for (const std::string& screen : monkey.tally().screens) screens += " " + screen;
    std::printf("monkey screens:%s\n", screens.c_str());
}

}  // namespace
