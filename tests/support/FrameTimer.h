#pragma once

#include <chrono>
#include <functional>

namespace support {

/// Hears, after each frame that a `Game` makes, the processor time that the game thread spent on it, drawing aside.
/// An empty function stops it.
void setFrameTimer(std::function<void(std::chrono::nanoseconds)> timer);

}  // namespace support
