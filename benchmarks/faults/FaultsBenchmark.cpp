// Trials that try to break the game, each a parameterised test of its own file, run through GoogleTest so that
// `runAndKill` and death tests work. Each trial file declares its figure; this prints them all, as failure counts.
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

std::map<std::string, int>& failures() {
    static std::map<std::string, int> counts;
    return counts;
}

}  // namespace

bool declareFigure(const char* name) {
    failures().try_emplace(name, 0);
    return true;
}

void countFailure(const char* name) { ++failures()[name]; }

}  // namespace faults

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    for (const auto& [name, count] : faults::failures()) bench::report(name.c_str(), count, "count");
    return status;
}
