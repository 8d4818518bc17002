#pragma once

#include <string>

namespace game {

class LevelMetaData;

/// Finds the config records of levels.
class ConfigDataUtilities {
public:
    static inline const std::string LEVEL_PATH_END = "states/";
    static inline const std::string PARIS_LEVEL_METADATA_PATH = "levels/paris/";

    ConfigDataUtilities() = delete;

    /// "states/levels/paris/3" gives the config key "levels/paris/3".
    static std::string getLevelMetaDataPath(const std::string& levelName);
    static const LevelMetaData& getLevelMetaData(const std::string& levelName);

    /// The first level that does not disable the power-up, which must be one of the first city's.
    static unsigned getLevelWhenPowerupUnlocks(const std::string& powerUp);
};

}  // namespace game
