#pragma once

#include <cstdlib>
#include <utility>
#include <vector>

namespace engine {

/// Draws on `lrand48`, so that one seed repeats the order everywhere.
template <typename T>
void shuffle(std::vector<T>& values) {
    for (std::size_t i = 1; i < values.size(); ++i) {
        std::swap(values[i], values[static_cast<std::size_t>(lrand48()) % (i + 1)]);
    }
}

}  // namespace engine
