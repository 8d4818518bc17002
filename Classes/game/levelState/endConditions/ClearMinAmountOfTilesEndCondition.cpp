/*
 * Follows the level's count of cleared tiles through a signal and checks the target at each
 * change. It listens from construction, so the level root must already have its status manager.
 */
#include "game/levelState/endConditions/ClearMinAmountOfTilesEndCondition.h"

#include "game/levelState/LevelStatusManagerComponent.h"

namespace game {

ClearMinAmountOfTilesEndCondition::ClearMinAmountOfTilesEndCondition(LevelEndType type, int count,
                                                                     const engine::SceneObject* levelRoot)
    : BaseLevelEndCondition(type), mCount(count) {
    const auto& status =
        levelRoot->requireComponent<LevelStatusManagerComponent>("No LevelStatusManagerComponent found!");
    status.getTilesClearedChangedSignal().connect<&ClearMinAmountOfTilesEndCondition::onTilesClearedChanged>(this);
}

void ClearMinAmountOfTilesEndCondition::getObjectiveStats(float& ratio, int& remaining) const {
    ratio = ratioOf(mTilesCleared, mCount);
    // Falls below zero once more is cleared than asked: 12 of 10 gives -2.
    remaining = mCount - mTilesCleared;
}

void ClearMinAmountOfTilesEndCondition::onTilesClearedChanged(unsigned tilesCleared) {
    // The signal carries the total so far, so it replaces the count.
    mTilesCleared = static_cast<int>(tilesCleared);
    onProgress();
}

}  // namespace game
