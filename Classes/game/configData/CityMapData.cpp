/*
 * Answers questions about the journey from one ordered list of city states. A city's position
 * there leads to the rest: its start index sits at the same position of a parallel list, and the
 * next city is the entry after it. Full names and token grants come from maps with keys of their
 * own.
 */
#include "game/configData/CityMapData.h"

#include <algorithm>

#include "engine/utilities/Logger.h"
#include "engine/utilities/MapUtilities.h"
#include "engine/utilities/StringUtilities.h"

namespace game {

REGISTER_SERIALIZED_TYPE(CityMapData);

void CityMapData::registerSerializedMembers() {
    registerMember<&CityMapData::mCityProgressionOrder>("CityProgressionOrder");
    registerMember<&CityMapData::mHighestUnlockedLevelNodeParticleObjectName>(
        "HighestUnlockedLevelNodeParticleObjectName");
    registerMember<&CityMapData::mCityStartIndex>("CityStartIndex");
    registerMember<&CityMapData::mCityFullNameMap>("CityFullName");
    registerMember<&CityMapData::mCityMasteryGrantMultiplier>("CityMasteryGrantMultiplier");
    registerMember<&CityMapData::mLevelCompleteGrant>("LevelCompleteGrant");
    registerMember<&CityMapData::mAutoUnlockCity>("AutoUnlockCity");
}

const std::string& CityMapData::getStartingCityState() const {
    ENGINE_ASSERT(!mCityProgressionOrder.empty(), "The map data lists no city");
    return mCityProgressionOrder.front();
}

// Searches from the front, so a city listed twice counts at its first position.
int CityMapData::getCityIndex(const std::string& city) const {
    const auto found = std::ranges::find(mCityProgressionOrder, city);
    return found == mCityProgressionOrder.end() ? NOT_FOUND : static_cast<int>(found - mCityProgressionOrder.begin());
}

int CityMapData::getCityStartIndex(const std::string& city) const {
    const int index = getCityIndex(city);
    // The list of starts may be shorter than the list of cities. With three cities and two starts,
    // the city at index 2 gives NOT_FOUND instead of reading past the end.
    return index != NOT_FOUND && index < std::ssize(mCityStartIndex) ? mCityStartIndex[index] : NOT_FOUND;
}

std::string CityMapData::getNextCityState(const std::string& city) const {
    const int index = getCityIndex(city);
    // The NOT_FOUND test matters: -1 + 1 is 0, so without it an unknown city would be followed by
    // the first one.
    return index != NOT_FOUND && index + 1 < std::ssize(mCityProgressionOrder) ? mCityProgressionOrder[index + 1] : "";
}

const std::string& CityMapData::getFullCityName(const std::string& shortName) const {
    // The conversion changes its argument in place, hence the copy. Keys in the full name map must
    // be lowercase to be found.
    std::string key = shortName;
    engine::StringUtilities::convertToLower(key);
    ENGINE_ASSERT(mCityFullNameMap.count(key), "City name not found in map data: " + shortName);
    return mCityFullNameMap.at(key);
}

unsigned CityMapData::getCityMasteryGrantMultiplier(const std::string& city) const {
    return engine::valueOr(mCityMasteryGrantMultiplier, city);
}

unsigned CityMapData::getLevelCompleteGrant(const std::string& levelNumber) const {
    return engine::valueOr(mLevelCompleteGrant, levelNumber);
}

}  // namespace game
