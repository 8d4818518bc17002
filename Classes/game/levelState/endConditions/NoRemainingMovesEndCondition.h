#pragma once

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace game {

/// Met while the player has no move left.
class NoRemainingMovesEndCondition : public BaseLevelEndCondition {
public:
    static constexpr int PRIORITY = 2;

    explicit NoRemainingMovesEndCondition(LevelEndType type = LevelEndType::Lose);

    bool isConditionMet() const override { return !mAreMovesAvailable; }
    std::string getEndConditionNameForStats() const override { return "out_of_moves"; }
    std::string getDialogDataPath() const override { return "configData/dialogs/outOfMovesDialogData"; }

private:
    void onNoMovesRemaining();
    // Asks for no check, because a flag that is set can only leave the condition unmet.
    void onMoreMovesAdded() { mAreMovesAvailable = true; }

    // Starts true, so the condition stays unmet until the level first reports that the moves have
    // run out.
    bool mAreMovesAvailable = true;
};

}  // namespace game
