#pragma once

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace engine {
class SceneObject;
}

namespace game {

/// Wins the level when enough has been collected from the board's cells.
class CollectionEndCondition : public BaseLevelEndCondition {
public:
    /// A count of 0 asks for everything that the level holds.
    CollectionEndCondition(int count, const engine::SceneObject* levelRoot)
        : BaseLevelEndCondition(LevelEndType::Win), mCount(count), mLevelRoot(levelRoot) {}

    /// Counts the collectibles and starts listening, so the cells must be in the scene.
    void initialize();

    bool isConditionMet() const override { return mCollected >= mCount; }
    std::string getHudString() const override { return formatProgress(mCollected, mCount); }
    void getObjectiveStats(float& ratio, int& remaining) const override;
    std::string getEndConditionNameForStats() const override { return "collection"; }

private:
    void onCollected();

    int mCount;
    const engine::SceneObject* mLevelRoot;
    int mCollected = 0;
    int mNumberInLevel = 0;
};

}  // namespace game
