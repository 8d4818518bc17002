/*
 * Leads from level state names and power-up names to level metadata. A state name is cut after its
 * first "states/" to give a config key, while the power-up search builds its keys by counting.
 */
#include "game/configData/ConfigDataUtilities.h"

#include "engine/globals/Config.h"
#include "game/configData/LevelMetaData.h"

namespace game {

std::string ConfigDataUtilities::getLevelMetaDataPath(const std::string& levelName) {
    const std::size_t levelPathIndex = levelName.find(LEVEL_PATH_END);
    ENGINE_ASSERT(levelPathIndex != std::string::npos, "Invalid Level File Path" + levelName);
    return levelName.substr(levelPathIndex + LEVEL_PATH_END.size());
}

const LevelMetaData& ConfigDataUtilities::getLevelMetaData(const std::string& levelName) {
    return engine::config<LevelMetaData>(getLevelMetaDataPath(levelName));
}

unsigned ConfigDataUtilities::getLevelWhenPowerupUnlocks(const std::string& powerUp) {
    // Paris levels must be numbered from 1 without gaps, because the first missing key trips the
    // assert. If levels 1 to 4 disable the power-up and 5 does not, the result is 5.
    for (unsigned number = 1;; ++number) {
        const std::string key = PARIS_LEVEL_METADATA_PATH + std::to_string(number);
        const LevelMetaData* const currLevel = engine::hasConfig(key) ? &engine::config<LevelMetaData>(key) : nullptr;
        ENGINE_ASSERT(
            currLevel,
            "Powerup Unlock level not found in Paris. It is now time to develop a more encompassing solution");
        if (!currLevel->isPowerUpDisabled(powerUp)) return number;
    }
}

}  // namespace game
