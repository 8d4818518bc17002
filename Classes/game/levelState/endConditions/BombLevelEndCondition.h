/*
 * Keeps a countdown that ends the level when it reaches zero, as a loss unless told otherwise.
 * Other code drives it turn by turn.
 */
#pragma once

#include "game/levelState/endConditions/BaseLevelEndCondition.h"

namespace game {

/// Met when a bomb's countdown has run out. The bomb does the counting.
class BombLevelEndCondition : public BaseLevelEndCondition {
public:
    // Comes before conditions left at `LAST_PRIORITY` when several are met together.
    static constexpr int PRIORITY = 1;
    static constexpr int DEFAULT_COUNTDOWN = 5;

    explicit BombLevelEndCondition(LevelEndType type = LevelEndType::Lose, int countdown = DEFAULT_COUNTDOWN)
        : BaseLevelEndCondition(type, PRIORITY), mCountdownTimer(countdown) {}

    int getCountdownTimer() const { return mCountdownTimer; }
    void decrementCountdown() { addToCountdown(-1); }
    void addToCountdown(int turns);

    // Not a test for exactly 0, since a larger negative step can jump past it.
    bool isConditionMet() const override { return mCountdownTimer <= 0; }
    std::string getEndConditionNameForStats() const override { return "countdown"; }
    std::string getDialogDataPath() const override { return "configData/dialogs/outOfTimeDialogData"; }

protected:
    void registerSerializedMembers() override;

private:
    int mCountdownTimer;
};

}  // namespace game
