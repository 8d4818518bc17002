// The cities: how far each is unlocked, its zone gates, and which one the player is in.

#include <algorithm>
#include <string>

#include "engine/globals/Globals.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/CityMapData.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {
namespace {

using engine::globals;
using engine::StringUtilities;

// Passed as the first argument of the city-changed signal, beside the name of the city being left.
constexpr char CITY_EXIT[] = "city_exit";

}  // namespace

std::string LevelProgressionManager::getHighestUnlockedLevelName(const std::string& city) const {
    return engine::valueOr(mData.highestUnlockedLevels, city);
}

int LevelProgressionManager::getHighestUnlockedLevelNumber(const std::string& city) const {
    return convertLevelNameToNumber(getHighestUnlockedLevelName(city));
}

// Skips cities stored with an empty name, and gives 0 when nothing is unlocked anywhere.
int LevelProgressionManager::getHighestUnlockedLevelNumberOfAllCities() const {
    int highest = 0;
    for (const auto& [city, level] : mData.highestUnlockedLevels) {
        if (!level.empty()) highest = std::max(highest, convertLevelNameToNumber(level));
    }
    return highest;
}

// Ignores an empty level. The stored level is replaced without a comparison, so a caller that must
// not lower it checks first, as autoUnlockCities() does. The record changes before the signal goes
// out, so listeners that ask for the highest level get the new one.
void LevelProgressionManager::setHighestUnlockedLevelName(const std::string& city, const std::string& level) {
    if (level.empty()) return;
    mData.highestUnlockedLevels[city] = level;
    mHighestUnlockedLevelChangedSignal(city, level);
    postToLeaderboard(city, convertLevelNameToNumber(level));
    save(Change::Progress);
}

// Compares numbers within the level's own city: with level 12 as the highest there, 12 is unlocked
// and 13 is not.
bool LevelProgressionManager::isLevelUnlocked(const std::string& level) const {
    return convertLevelNameToNumber(level) <= getHighestUnlockedLevelNumber(getCityNameFromLevelName(level));
}

// The test for an empty name keeps a city with nothing unlocked from counting as completed.
bool LevelProgressionManager::areAllLevelsCompletedForCity(const std::string& city) const {
    const std::string level = getHighestUnlockedLevelName(city);
    return !level.empty() && getNextLevelName(level).empty();
}

// Stops at the first city without an unlocked level, so the order of the city list matters: if the
// first and third are unlocked but not the second, the answer is the first. With none unlocked it
// is the starting city.
std::string LevelProgressionManager::getHighestUnlockedCityName() const {
    std::string highest = getStartingCityName();
    for (const std::string& city : getCityMapData().getCityList()) {
        if (getHighestUnlockedLevelName(city).empty()) break;
        highest = city;
    }
    return highest;
}

void LevelProgressionManager::autoUnlockCities() {
    for (const std::string& city : getCityMapData().getAutoUnlockCity()) {
        const std::string firstLevel = convertLevelNumberToName(city, getStartingLevelNumberForCity(city));
        // Protects further progress: if the first level is 41 and the highest is 45, nothing is
        // overwritten, signalled or saved.
        if (!isLevelUnlocked(firstLevel)) setHighestUnlockedLevelName(city, firstLevel);
    }
}

// The city is made current before its first level is unlocked, so listeners to the unlock signal
// already find it as the last city played.
void LevelProgressionManager::initializeDefaultCityData() {
    const std::string city = getStartingCityName();
    setCurrentCityName(city);
    setHighestUnlockedLevelName(city, convertLevelNumberToName(city, FIRST_LEVEL_NUMBER));
}

unsigned LevelProgressionManager::getNumberOfZoneGatesUnlockedForCity(const std::string& city) const {
    return engine::valueOr(mData.zoneGatesUnlocked, city);
}

// Changes the record in memory without saving it, unlike setZoneGateStarRequirement().
void LevelProgressionManager::setNumberOfZoneGatesUnlockedForCity(const std::string& city, unsigned count) {
    mData.zoneGatesUnlocked[city] = count;
}

unsigned LevelProgressionManager::getZoneGateStarRequirement(const std::string& gate) const {
    return engine::valueOr(mData.zoneGateRequirements, gate);
}

void LevelProgressionManager::setZoneGateStarRequirement(const std::string& gate, unsigned stars) {
    mData.zoneGateRequirements[gate] = stars;
    save(Change::Bookkeeping);
}

std::string LevelProgressionManager::getCurrentCityShortName() const {
    return StringUtilities::stripFilePathAndExtension(getCurrentCityName());
}

std::string LevelProgressionManager::getCurrentCityDisplayName() const {
    return getFullCityNameFromShortName(getCurrentCityShortName());
}

std::string LevelProgressionManager::getCurrentCityDisplayNameNoSpace() const {
    return StringUtilities::replaceAllSymbols(getCurrentCityDisplayName(), " ", "");
}

std::string LevelProgressionManager::getNextCityName() const {
    return getCityMapData().getNextCityState(getCurrentCityName());
}

// Compares with two names because they can differ: a merge may move lastCityPlayedName on
// directly, without touching mPreviousCityName or sending the signal.
void LevelProgressionManager::setCurrentCityName(const std::string& city) {
    if (city != mPreviousCityName) {
        mCityChangedSignal(CITY_EXIT, mPreviousCityName);
        mPreviousCityName = city;
    }
    if (city != mData.lastCityPlayedName) {
        // Needs the old name, so it has to run before lastCityPlayedName is overwritten below.
        globals().getPoolManager().clearPool<engine::SceneStatePool>(mData.lastCityPlayedName);
    }
    mData.lastCityPlayedName = city;
    save(Change::Bookkeeping);
}

}  // namespace game
