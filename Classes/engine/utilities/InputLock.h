#pragma once

#include "engine/utilities/UIUtilities.h"

namespace engine {

/// Keeps touches and keys off for as long as it lives. Hold it in a `std::optional` or a `unique_ptr`.
class InputLock {
public:
    InputLock() { UIUtilities::disableAllInput(); }
    ~InputLock() { UIUtilities::enableAllInput(); }
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;
};

}  // namespace engine
