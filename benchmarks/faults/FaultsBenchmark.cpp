// Trials that try to break the game, each a parameterised test of its own file, run through GoogleTest so that
// `runAndKill` and death tests work. Each trial file declares its figure; this prints those whose trials ran, as counts
// of failures.
//
//     bench_faults                                   every trial
//     bench_faults --gtest_filter='KillTrials*'      one kind

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "faults/Trials.h"
#include "support/Figures.h"

namespace faults {
namespace {

struct Tally {
    int trials = 0;
    int failures = 0;
};

std::map<std::string, Tally>& tallies() {
    static std::map<std::string, Tally> figures;
    return figures;
}

}  // namespace

bool declareFigure(const char* name) {
    tallies().try_emplace(name);
    return true;
}

void countTrial(const char* name, bool failed) {
    Tally& tally = tallies()[name];
    ++tally.trials;
    tally.failures += failed ? 1 : 0;
}

}  // namespace faults

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    for (const auto& [name, tally] : faults::tallies()) {
        if (tally.trials > 0) bench::report(name.c_str(), tally.failures, "count");
    }
    return status;
}
