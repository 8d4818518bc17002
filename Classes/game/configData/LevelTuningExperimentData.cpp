/*
 * Decides whether an experiment covers a level, by its number and its game mode, and works out the
 * changed starting moves. getAdjustedStartingMoves does not look at the level, so
 * isLevelImpactedByExperiment has to be asked first.
 */
#include "game/configData/LevelTuningExperimentData.h"

#include <cmath>
#include <utility>

#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(LevelTuningExperimentData);

void LevelTuningExperimentData::registerSerializedMembers() {
    registerReadOnlyMember<&LevelTuningExperimentData::mMinLevelNumber>("MinLevelNumber");
    registerReadOnlyMember<&LevelTuningExperimentData::mMaxLevelNumber>("MaxLevelNumber");
    registerReadOnlyMember<&LevelTuningExperimentData::mIncludedGameModes>("IncludedGameModes");
    registerReadOnlyMember<&LevelTuningExperimentData::mMovesModifierPercentage>("MovesModifierPercentage");
}

bool LevelTuningExperimentData::isLevelImpactedByExperiment(const std::string& levelName) const {
    const int number = LevelProgressionManager::convertLevelNameToNumber(levelName);
    // Both ends of the range count as inside. The bounds are unsigned and the number is an int, so
    // a plain comparison would turn a negative number into a huge one. An empty set of game modes
    // matches no level.
    return std::cmp_greater_equal(number, mMinLevelNumber) && std::cmp_less_equal(number, mMaxLevelNumber) &&
           mIncludedGameModes.contains(ConfigDataUtilities::getLevelMetaData(levelName).getGameModeName());
}

int LevelTuningExperimentData::getAdjustedStartingMoves(int moves) const {
    const float adjusted = static_cast<float>(moves) * (1.0f + mMovesModifierPercentage);
    const float change = adjusted - static_cast<float>(moves);
    // With a modifier of 0.1, 20 moves change by 2 and become 22. For 4 moves the change of 0.4
    // rounds to 0, so the last line returns 5, or 3 with -0.1.
    if (const int rounded = static_cast<int>(std::lround(change))) return moves + rounded;
    return change < 0.0f ? moves - 1 : moves + 1;
}

}  // namespace game
