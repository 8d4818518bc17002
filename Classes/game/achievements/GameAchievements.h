#pragma once

#include <string>

#include "engine/globals/achievementManager/BaseAchievement.h"
#include "engine/globals/bridge/android/AchievementService.h"

namespace game {

/// An achievement that tells analytics whenever its progress is reported to the service.
class TrackedAchievement : public engine::BaseAchievement {
protected:
    TrackedAchievement();

    bool isComplete() const { return getPercentComplete() >= 1.0f; }

private:
    void onAchievementProgressReported(const engine::AchievementProgressMap& progressById);
};

/// Complete once a city is unlocked.
class CityUnlockedAchievement : public TrackedAchievement {
protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    void onHighestUnlockedLevelChanged(const std::string& city, const std::string& level);

    std::string mCityName;
};

/// Follows one of the player's statistics up to the target.
class StatChangedAchievement : public TrackedAchievement {
protected:
    void registerSerializedMembers() override;
    void onSerializedMembersAssigned() override;

private:
    void onStatChanged(const std::string& stat, int value);

    std::string mStatType;
};

}  // namespace game
