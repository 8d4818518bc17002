/*
 * Holds the achievement list that AchievementManager loads through the config cache. The record
 * owns its achievements, so a pointer to one must not outlive it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/globals/achievementManager/BaseAchievement.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// Every achievement of the game.
class AchievementManagerData : public Serialized {
public:
    const std::vector<std::unique_ptr<BaseAchievement>>& getAllAchievements() const { return mAllAchievements; }

protected:
    void registerSerializedMembers() override;

private:
    std::vector<std::unique_ptr<BaseAchievement>> mAllAchievements;
};

}  // namespace engine
