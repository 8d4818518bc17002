#pragma once

#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

// Draws from the C library's generator, which the game seeds at start-up.

namespace engine {

/// From 0 to `size` - 1. The size must not be 0.
inline std::size_t randomIndex(std::size_t size) { return static_cast<std::size_t>(lrand48()) % size; }

template <typename Sequence>
void shuffleInPlace(Sequence& items) {
    for (std::size_t i = 1; i < std::size(items); ++i) std::swap(items[i], items[randomIndex(i + 1)]);
}

/// Removes one element and gives it. The others keep their order.
template <typename T>
T takeRandom(std::vector<T>& elements) {
    const auto chosen = elements.begin() + static_cast<std::ptrdiff_t>(randomIndex(elements.size()));
    T element = std::move(*chosen);
    elements.erase(chosen);
    return element;
}

}  // namespace engine
