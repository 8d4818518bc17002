/*
 * Holds what all end conditions share: the test, the announcement and the progress text. A
 * subclass updates its count and calls `onProgress`, which runs `isConditionMet`, announces a met
 * condition on the shared signal for its type, and then reports the change.
 */
#include "game/levelState/endConditions/BaseLevelEndCondition.h"

#include "engine/utilities/Logger.h"

namespace game {

BaseLevelEndCondition::ConditionSignal BaseLevelEndCondition::mLevelWonSignal;
BaseLevelEndCondition::ConditionSignal BaseLevelEndCondition::mLevelLostSignal;

void BaseLevelEndCondition::registerSerializedMembers() {
    registerReadOnlyMember<&BaseLevelEndCondition::setEndType>("EndConditionType");
}

void BaseLevelEndCondition::setEndType(const std::string& type) {
    if (type == "WIN_CONDITION") mType = LevelEndType::Win;
    if (type == "LOSE_CONDITION") mType = LevelEndType::Lose;
}

bool BaseLevelEndCondition::isConditionMet() const {
    ENGINE_ASSERT(false, "Derived classes to implement");
    return false;
}

void BaseLevelEndCondition::checkConditionMet() {
    // Nothing remembers an earlier announcement, so a condition that stays met announces itself at
    // every check.
    if (isConditionMet()) onConditionMet();
    mConditionCheckedSignal(getHudString());
}

void BaseLevelEndCondition::onConditionMet() {
    LOG(Trace) << "Level Ended!" << getTypeName();
    (mType == LevelEndType::Win ? mLevelWonSignal : mLevelLostSignal)(this);
}

void BaseLevelEndCondition::onProgress() {
    checkConditionMet();
    mProgressSignal();
}

std::string BaseLevelEndCondition::formatProgress(int done, int wanted) {
    return std::to_string(done) + "/" + std::to_string(wanted);
}

// The ratio is not capped: 12 done of 10 wanted gives 1.2.
float BaseLevelEndCondition::ratioOf(int done, int wanted) {
    return wanted == 0 ? 1.0f : static_cast<float>(done) / static_cast<float>(wanted);
}

}  // namespace game
