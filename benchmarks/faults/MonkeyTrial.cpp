#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "faults/Trials.h"
#include "support/Game.h"
#include "support/Monkey.h"
#include "support/Process.h"

namespace faults {
namespace {

/// Long enough to wander far from the landing page, short enough that a crash costs little of the trial.
constexpr int EVENTS_PER_ROUND = 20'000;
constexpr char ROUND_PASSED[] = "monkey round passed";
constexpr std::size_t TAIL_BYTES = 6000;

}  // namespace

std::string thisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

void reportFailedChild(const std::string& what, int status, const std::string& output) {
    const std::string tail = output.substr(output.size() - std::min(output.size(), TAIL_BYTES));
    std::fprintf(stderr, "%s failed with status %d:\n%s\n", what.c_str(), status, tail.c_str());
}

int monkeyFailures(int events) {
    int failures = 0;
    for (int seed = 1, played = 0; played < events; ++seed, played += EVENTS_PER_ROUND) {
        const int roundEvents = std::min(EVENTS_PER_ROUND, events - played);
        support::Process round({thisProgram(), "monkey", std::to_string(seed), std::to_string(roundEvents)});
        const int status = round.wait();
        if (status == 0 && round.output().find(ROUND_PASSED) != std::string::npos) continue;
        ++failures;
        reportFailedChild("The monkey round of seed " + std::to_string(seed), status, round.output());
    }
    return failures;
}

int playMonkeyRound(const std::vector<std::string>& arguments) {
    support::Game game;
    game.boot();
    support::Monkey monkey(game, static_cast<std::uint32_t>(std::stoul(arguments.at(1))));
    monkey.play(std::stoi(arguments.at(2)));
    const support::Monkey::Tally& tally = monkey.tally();
    for (const std::string& fault : tally.faults) std::printf("monkey fault: %s\n", fault.c_str());
    std::printf("monkey screens:");
    for (const std::string& screen : tally.screens) std::printf(" %s", screen.c_str());
    std::printf("\n");
    if (!tally.faults.empty()) return 1;
    std::printf("%s\n", ROUND_PASSED);
    return 0;
}

}  // namespace faults
