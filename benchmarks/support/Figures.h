#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace bench {

/// Prints one result as `name value unit`.
inline void report(const char* name, double value, const char* unit) {
    std::printf("%s %.4g %s\n", name, value, unit);
    std::fflush(stdout);
}

/// The milliseconds that one call of `work` takes.
template <typename Work>
double milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The fastest of several calls, in milliseconds: other load on the machine can only make a call slower.
template <typename Work>
double fastestMilliseconds(int rounds, Work&& work) {
    double fastest = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) fastest = std::min(fastest, milliseconds(work));
    return fastest;
}

/// The fastest call of `work` over the fastest call of `floor`. The two take turns, so that both see the same load
/// on the machine.
template <typename Work, typename Floor>
double fastestRatio(int rounds, Work&& work, Floor&& floor) {
    double fastestWork = std::numeric_limits<double>::max();
    double fastestFloor = fastestWork;
    for (int round = 0; round < rounds; ++round) {
        fastestWork = std::min(fastestWork, milliseconds(work));
        fastestFloor = std::min(fastestFloor, milliseconds(floor));
    }
    return fastestWork / fastestFloor;
}

}  // namespace bench
