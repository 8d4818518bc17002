#pragma once

#include <map>
#include <string>

namespace support {

/// The names of the shipped levels, by their numbers. It needs no running game.
std::map<int, std::string> campaignLevels();

}  // namespace support
