/*
 * Changes the countdown by any number of turns and checks at once, so the step that reaches 0 also
 * announces the condition.
 */
#include "game/levelState/endConditions/BombLevelEndCondition.h"

namespace game {

REGISTER_SERIALIZED_TYPE(BombLevelEndCondition);

void BombLevelEndCondition::registerSerializedMembers() {
    BaseLevelEndCondition::registerSerializedMembers();
    registerMember<&BombLevelEndCondition::mCountdownTimer>("CountdownTimer");
}

void BombLevelEndCondition::addToCountdown(int turns) {
    mCountdownTimer += turns;
    checkConditionMet();
}

}  // namespace game
