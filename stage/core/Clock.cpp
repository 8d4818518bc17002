/*
 * Serves time and seeds either from the system or from stored values, as two independent flags
 * decide. All state is in atomics, so readers need no lock. Frozen times move only through
 * advance, and fixed seeds step by a constant, wrapping at 2^32.
 */
#include "stage/core/Clock.h"

#include <atomic>
#include <random>

namespace stage::clock {
namespace {

// Odd and near 2^32 divided by the golden ratio, so that the sequences of neighbouring first seeds do not overlap.
constexpr std::uint32_t SEED_STRIDE = 0x9E3779B9;

std::atomic<bool> gFrozen = false;
std::atomic<Duration::rep> gFrozenWall = 0;
std::atomic<Duration::rep> gFrozenSteady = 0;
std::atomic<bool> gSeedsFixed = false;
std::atomic<std::uint32_t> gNextSeed = 0;

template <typename SystemClock>
Duration read(const std::atomic<Duration::rep>& frozen) {
    return gFrozen ? Duration(frozen) : std::chrono::duration_cast<Duration>(SystemClock::now().time_since_epoch());
}

}  // namespace

Duration wallTime() { return read<std::chrono::system_clock>(gFrozenWall); }

Duration steadyTime() { return read<std::chrono::steady_clock>(gFrozenSteady); }

std::uint32_t nextSeed() { return gSeedsFixed ? gNextSeed.fetch_add(SEED_STRIDE) : std::random_device()(); }

void freeze(Duration wall) {
    // Reads the steady clock while the old mode still holds, so it stops where it was, and a
    // second freeze leaves it unchanged. The flag is set last, so that a reader who sees it finds
    // both times stored.
    gFrozenSteady = steadyTime().count();
    gFrozenWall = wall.count();
    gFrozen = true;
}

void advance(Duration elapsed) {
    gFrozenWall += elapsed.count();
    gFrozenSteady += elapsed.count();
}

void thaw() { gFrozen = false; }

void fixSeeds(std::optional<std::uint32_t> first) {
    gNextSeed = first.value_or(0);
    gSeedsFixed = first.has_value();
}

}  // namespace stage::clock
