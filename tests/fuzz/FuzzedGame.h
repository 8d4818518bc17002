#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace support {
class Game;
}

namespace fuzz {

/// The real game, booted once for the whole run on folders of its own, on the landing page. Its working directory is
/// an empty folder, so that a file written by a relative path outside the data folder shows up too; give libFuzzer
/// absolute paths for that reason.
support::Game& game();

/// Aborts the run if a file has appeared anywhere but in the device's data folder since the game booted.
void checkNothingWrittenOutside();

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
