#pragma once

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace game {

/// Met once a tower has overflowed. Nothing can be bought to undo that.
class TilesReachedTopEndCondition : public BaseLevelEndCondition {
public:
    explicit TilesReachedTopEndCondition(LevelEndType type = LevelEndType::Lose);

    bool isConditionMet() const override { return mHasOverflowed; }
    std::string getEndConditionNameForStats() const override { return "overflow"; }

private:
    void onTileOverflowTop();

    bool mHasOverflowed = false;
};

}  // namespace game
