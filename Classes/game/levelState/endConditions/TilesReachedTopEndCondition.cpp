/*
 * Records that a tower has overflowed. The flag is set before the check is asked for, because the
 * condition reads nothing else.
 */
#include "game/levelState/endConditions/TilesReachedTopEndCondition.h"

#include "game/levelState/LevelNames.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TilesReachedTopEndCondition);

TilesReachedTopEndCondition::TilesReachedTopEndCondition(LevelEndType type) : BaseLevelEndCondition(type) {
    registerMessage<&TilesReachedTopEndCondition::onTileOverflowTop>(levelMessages::TILE_OVERFLOW_TOP);
}

void TilesReachedTopEndCondition::onTileOverflowTop() {
    mHasOverflowed = true;
    checkConditionMet();
}

}  // namespace game
