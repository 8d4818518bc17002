/*
 * Defines the saved record of the player's progress, for single levels and for whole cities, and
 * how two copies of it become one. Merging works entry by entry and adds whatever this copy lacks;
 * most figures keep the larger value, while star requirements keep the smaller. The city last
 * played is left out of the merge, and the manager decides on it afterwards. A reset empties the
 * record and then tells its listeners.
 */
#include "game/globals/LevelProgressionManagerData.h"

#include <algorithm>

#include "engine/utilities/MapUtilities.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

namespace {

void keepLarger(unsigned& ours, unsigned theirs) { ours = std::max(ours, theirs); }

// Joins the marks of both copies, position by position: "01" merged with "1000" is first padded to
// "0100" and ends as "1100". A longer string on our side keeps its tail.
void mergeMarks(std::string& ours, const std::string& theirs) {
    using Data = LevelProgressionManagerData;
    if (ours.size() < theirs.size()) ours.resize(theirs.size(), Data::UNMARKED);
    for (std::size_t i = 0; i < theirs.size(); ++i) {
        if (theirs[i] == Data::MARKED) ours[i] = Data::MARKED;
    }
}

// An empty other level loses to whatever it is compared with, and is not converted to a number.
// Equal levels are not further.
bool isFurther(const std::string& level, const std::string& otherLevel) {
    return otherLevel.empty() || LevelProgressionManager::convertLevelNameToNumber(level) >
                                     LevelProgressionManager::convertLevelNameToNumber(otherLevel);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(LevelProgressionData);

void LevelProgressionData::registerSerializedMembers() {
    registerMember<&LevelProgressionData::score>("Score");
    registerMember<&LevelProgressionData::starsEarned>("StarsEarned");
    registerMember<&LevelProgressionData::attempts>("Attempts");
    registerMember<&LevelProgressionData::successfulAttempts>("SuccessfulAttempts");
    registerMember<&LevelProgressionData::attemptsSinceLastSuccess>("AttemptsSinceLastSuccess");
}

// Takes maxima, not sums, so merging the same copy again changes nothing: 5 attempts here and 7
// there give 7, not 12.
void LevelProgressionData::mergeIn(const LevelProgressionData& other) {
    keepLarger(score, other.score);
    keepLarger(starsEarned, other.starsEarned);
    keepLarger(attempts, other.attempts);
    keepLarger(successfulAttempts, other.successfulAttempts);
    keepLarger(attemptsSinceLastSuccess, other.attemptsSinceLastSuccess);
}

REGISTER_SERIALIZED_TYPE(LevelProgressionManagerData);

// These keys differ from the member names and identify the data in existing saves, so a member can
// be renamed freely but its key cannot.
void LevelProgressionManagerData::registerSerializedMembers() {
    registerMember<&LevelProgressionManagerData::levels>("LevelProgressionData");
    registerMember<&LevelProgressionManagerData::highestUnlockedLevels>("CityProgressionData");
    registerMember<&LevelProgressionManagerData::zoneGatesUnlocked>("CitZoneGateData");
    registerMember<&LevelProgressionManagerData::zoneGateRequirements>("ZoneGateRequirementData");
    registerMember<&LevelProgressionManagerData::threeRemainingMovesMarks>("CityThreeRemainingMovesData");
    registerMember<&LevelProgressionManagerData::lastCityPlayedName>("LastCityPlayedName");
}

const LevelProgressionData& LevelProgressionManagerData::getLevel(const std::string& level) const {
    // One shared, constant object stands in for each missing entry, so reading an unplayed level
    // adds nothing to the map.
    static const LevelProgressionData unplayed;
    const LevelProgressionData* const results = engine::findOwned(levels, level);
    return results ? *results : unplayed;
}

LevelProgressionData& LevelProgressionManagerData::getOrAddLevel(const std::string& level) {
    return engine::getOrCreate(levels, level);
}

void LevelProgressionManagerData::mergeIn(const LevelProgressionManagerData& other) {
    for (const auto& [city, level] : other.highestUnlockedLevels) {
        // Creates an empty entry for a city unknown here, which isFurther() then lets the other
        // copy fill.
        std::string& ours = highestUnlockedLevels[city];
        if (isFurther(level, ours)) ours = level;
    }
    for (const auto& [level, results] : other.levels) getOrAddLevel(level).mergeIn(*results);
    for (const auto& [city, count] : other.zoneGatesUnlocked) keepLarger(zoneGatesUnlocked[city], count);
    for (const auto& [gate, stars] : other.zoneGateRequirements) {
        // One that only the other copy knows becomes 0, which makes the map work it out afresh.
        unsigned& ours = zoneGateRequirements[gate];
        // The smaller requirement wins: 20 here and 15 there give 15.
        ours = std::min(ours, stars);
    }
    for (const auto& [city, marks] : other.threeRemainingMovesMarks) mergeMarks(threeRemainingMovesMarks[city], marks);
}

void LevelProgressionManagerData::reset() {
    levels.clear();
    highestUnlockedLevels.clear();
    zoneGatesUnlocked.clear();
    zoneGateRequirements.clear();
    threeRemainingMovesMarks.clear();
    lastCityPlayedName.clear();
    // Sent last, so that listeners find the record already empty.
    mDataResetSignal();
}

}  // namespace game
