/*
 * Turns two level messages into one flag: running out of moves clears it and asks for a check,
 * while added moves set it again without asking for one.
 */
#include "game/levelState/endConditions/NoRemainingMovesEndCondition.h"

#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(NoRemainingMovesEndCondition);

NoRemainingMovesEndCondition::NoRemainingMovesEndCondition(LevelEndType type) : BaseLevelEndCondition(type, PRIORITY) {
    registerMessage<&NoRemainingMovesEndCondition::onNoMovesRemaining>(levelMessages::NO_MOVES_REMAINING);
    registerMessage<&NoRemainingMovesEndCondition::onMoreMovesAdded>(levelMessages::MORE_MOVES_ADDED);
}

void NoRemainingMovesEndCondition::onNoMovesRemaining() {
    mAreMovesAvailable = false;
    checkConditionMet();
}

}  // namespace game
