#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

/// The one source of time and chance, so that a run can be repeated. Any thread may read it.
namespace stage::clock {

using Duration = std::chrono::microseconds;

/// Time since the epoch. It jumps when the device's clock is set.
Duration wallTime();

/// Time since an arbitrary start. It never runs backwards.
Duration steadyTime();

/// A seed for a random generator: from the system's random device, unless `fixSeeds` says otherwise.
std::uint32_t nextSeed();

/// Stops both clocks, the wall clock at `wall`; they then move only by `advance`. Calling it again sets the wall clock.
void freeze(Duration wall);
void advance(Duration elapsed);

/// Returns to the system's clocks.
void thaw();

/// Makes `nextSeed` a fixed sequence that follows from `first`, or random again.
void fixSeeds(std::optional<std::uint32_t> first);

}  // namespace stage::clock
