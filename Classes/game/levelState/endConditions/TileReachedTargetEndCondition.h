#pragma once

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace game {

class GolfGameModeComponent;

/// Met when the token has reached enough goals.
class TileReachedTargetEndCondition : public BaseLevelEndCondition {
public:
    TileReachedTargetEndCondition(LevelEndType type, int count, const GolfGameModeComponent* golfMode);

    bool isConditionMet() const override { return mGoalsReached >= mCount; }
    /// The ratio is the one that the HUD shows, and what remains is counted in cells.
    void getObjectiveStats(float& ratio, int& remaining) const override;
    std::string getEndConditionNameForStats() const override { return "token_to_target"; }

private:
    void onTokenReachedTarget();

    int mCount;
    const GolfGameModeComponent* mGolfMode;
    int mGoalsReached = 0;
};

}  // namespace game
