/*
 * Feeds achievements from two sources, the unlocking of cities and the player's statistics, and
 * logs their reported progress. Each subclass waits until its serialized members are assigned,
 * takes over what has already been reached, and listens to a signal only if something is still
 * missing. The shared base listens separately for progress reports, so tracking does not depend on
 * where the value came from.
 */
#include "game/achievements/GameAchievements.h"

#include <cmath>

#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/achievementManager/AchievementManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"

namespace game {

using engine::globals;

TrackedAchievement::TrackedAchievement() {
    globals()
        .getAchievementManager()
        .getProgressReportedSignal()
        .connect<&TrackedAchievement::onAchievementProgressReported>(this);
}

// The map can hold other achievements, so a report without this ID is ignored.
void TrackedAchievement::onAchievementProgressReported(const engine::AchievementProgressMap& progressById) {
    const auto progress = progressById.find(getID());
    if (progress == progressById.end()) return;

    // Rounded to whole percent: a fraction of 0.256 becomes "26". The word logged beside it comes
    // from isComplete, not from this number.
    const std::string percent = std::to_string(std::lround(progress->second * 100));
    const std::string& level = gameGlobals().getLevelProgressionManager().getLastPlayedLevelName();
    globals().getTrackManager().logCount("achievements", getID(), isComplete() ? "complete" : "progress", "", level, "",
                                         percent);
}

REGISTER_SERIALIZED_TYPE(CityUnlockedAchievement);

void CityUnlockedAchievement::registerSerializedMembers() {
    BaseAchievement::registerSerializedMembers();
    registerReadOnlyMember<&CityUnlockedAchievement::mCityName>("CityName");
}

void CityUnlockedAchievement::onSerializedMembersAssigned() {
    const LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    // An empty name means that no level of the city is unlocked yet.
    if (progression.getHighestUnlockedLevelName(mCityName).empty()) {
        progression.getHighestUnlockedLevelChangedSignal()
            .connect<&CityUnlockedAchievement::onHighestUnlockedLevelChanged>(this);
    } else {
        setValue(1);
    }
}

void CityUnlockedAchievement::onHighestUnlockedLevelChanged(const std::string& city, const std::string&) {
    // The signal also reports other cities. A further level in this city merely sets the same
    // value again.
    if (city == mCityName) setValue(1);
}

REGISTER_SERIALIZED_TYPE(StatChangedAchievement);

void StatChangedAchievement::registerSerializedMembers() {
    BaseAchievement::registerSerializedMembers();
    registerReadOnlyMember<&StatChangedAchievement::mStatType>("StatType");
}

void StatChangedAchievement::onSerializedMembersAssigned() {
    const engine::UserStatsManager& stats = globals().getUserStatsManager();
    // Set before the check below, so a target reached earlier needs no connection.
    setValue(stats.getValueOfStat(mStatType));
    if (!isComplete()) stats.getStatChangedSignal().connect<&StatChangedAchievement::onStatChanged>(this);
}

void StatChangedAchievement::onStatChanged(const std::string& stat, int value) {
    if (stat != mStatType) return;
    setValue(value);
    // After this, a statistic that falls again can no longer lower the value.
    if (isComplete())
        globals().getUserStatsManager().getStatChangedSignal().disconnect<&StatChangedAchievement::onStatChanged>(this);
}

}  // namespace game
