#pragma once

#include <cstdlib>
#include <iterator>
#include <utility>

// Draws from the C library's generator, which the game seeds at start-up.

namespace engine {

/// From 0 to `size` - 1. The size must not be 0.
inline std::size_t randomIndex(std::size_t size) { return static_cast<std::size_t>(lrand48()) % size; }

template <typename Sequence>
void shuffleInPlace(Sequence& items) {
    for (std::size_t i = 1; i < std::size(items); ++i) std::swap(items[i], items[randomIndex(i + 1)]);
}

}  // namespace engine
