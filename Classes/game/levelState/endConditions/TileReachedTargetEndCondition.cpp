/*
 * Counts the goals that the token reaches and checks the condition after each one. The objective
 * figures come from elsewhere: the HUD track gives the ratio and the golf mode gives the remaining
 * cost, so the golf mode must be valid whenever they are asked for.
 */
#include "game/levelState/endConditions/TileReachedTargetEndCondition.h"

#include "game/levelState/LevelNames.h"
#include "game/levelState/UI/LevelUIManagerComponent.h"
#include "game/levelState/gameMode/GolfGameModeComponent.h"
#include "game/levelState/hud/GolfObjectiveHudComponent.h"

namespace game {

TileReachedTargetEndCondition::TileReachedTargetEndCondition(LevelEndType type, int count,
                                                             const GolfGameModeComponent* golfMode)
    : BaseLevelEndCondition(type), mCount(count), mGolfMode(golfMode) {
    registerMessage<&TileReachedTargetEndCondition::onTokenReachedTarget>(levelMessages::TOKEN_REACHED_TARGET);
}

void TileReachedTargetEndCondition::getObjectiveStats(float& ratio, int& remaining) const {
    const auto* const interface = mGolfMode->getRootComponent<LevelUIManagerComponent>();
    const engine::SceneObject* const hud = interface ? interface->getHud() : nullptr;
    const auto* const track = hud ? hud->getComponent<GolfObjectiveHudComponent>() : nullptr;
    // The interface, its HUD or the track may be absent. The ratio then falls back to goals
    // reached out of goals wanted.
    ratio = track ? track->getPercentPathCompleted() : ratioOf(mGoalsReached, mCount);
    remaining = mGolfMode->getCostOfPathToReachRemainingGoals();
}

void TileReachedTargetEndCondition::onTokenReachedTarget() {
    ++mGoalsReached;
    checkConditionMet();
}

}  // namespace game
