#include "game/levelState/endConditions/TileReachedTargetEndCondition.h"

#include "game/levelState/LevelNames.h"
#include "game/levelState/gameMode/GolfGameModeComponent.h"

namespace game {

TileReachedTargetEndCondition::TileReachedTargetEndCondition(LevelEndType type, int count,
                                                             const GolfGameModeComponent* golfMode)
    : BaseLevelEndCondition(type), mCount(count), mGolfMode(golfMode) {
    registerMessage<&TileReachedTargetEndCondition::onTokenReachedTarget>(levelMessages::TOKEN_REACHED_TARGET);
}

void TileReachedTargetEndCondition::getObjectiveStats(float& ratio, int& remaining) const {
    ratio = ratioOf(mGoalsReached, mCount);
    remaining = mGolfMode->getCostOfPathToReachRemainingGoals();
}

void TileReachedTargetEndCondition::onTokenReachedTarget() {
    ++mGoalsReached;
    checkConditionMet();
}

}  // namespace game
