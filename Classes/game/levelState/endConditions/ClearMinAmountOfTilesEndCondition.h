/*
 * Compares a running total of cleared tiles with a fixed target, and shows both as text such as
 * "3/10".
 */
#pragma once

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Met when enough letter tiles have been cleared.
class ClearMinAmountOfTilesEndCondition : public BaseLevelEndCondition {
public:
    ClearMinAmountOfTilesEndCondition(LevelEndType type, int count, const engine::SceneObject* levelRoot);

    // A single word can overshoot the target, so more than enough also counts.
    bool isConditionMet() const override { return mTilesCleared >= mCount; }
    std::string getHudString() const override { return formatProgress(mTilesCleared, mCount); }
    void getObjectiveStats(float& ratio, int& remaining) const override;
    std::string getEndConditionNameForStats() const override { return "clear_tiles"; }

private:
    void onTilesClearedChanged(unsigned tilesCleared);

    int mCount;
    // Stays 0 until the first change is signalled.
    int mTilesCleared = 0;
};

}  // namespace game
