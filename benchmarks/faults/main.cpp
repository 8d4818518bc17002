// The figures of the fault trials. Arguments, all optional: the number of monkey events, and the seconds that each
// fuzz target runs.

#include <string>
#include <vector>

#include "faults/Trials.h"
#include "support/Figures.h"

namespace {

constexpr int MONKEY_EVENTS = 1'000'000;
constexpr int FUZZ_SECONDS = 300;

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == "monkey") return faults::playMonkeyRound(arguments);

    const int events = arguments.size() > 0 ? std::stoi(arguments[0]) : MONKEY_EVENTS;
    const int seconds = arguments.size() > 1 ? std::stoi(arguments[1]) : FUZZ_SECONDS;
    bench::report("faults.monkey_failures", faults::monkeyFailures(events), "count");
    bench::report("faults.fuzz_failures", faults::fuzzFailures(std::chrono::seconds(seconds)), "count");
}
