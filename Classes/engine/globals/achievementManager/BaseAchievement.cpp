/*
 * Turns a value and its target into a fraction, and signals when the value rises.
 */
#include "engine/globals/achievementManager/BaseAchievement.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(BaseAchievement);

void BaseAchievement::registerSerializedMembers() {
    registerMember<&BaseAchievement::mGameCenterID>("GameCenterID");
    registerMember<&BaseAchievement::mGooglePlayID>("GooglePlayID");
    registerMember<&BaseAchievement::mReportInterval>("ReportInterval");
    registerMember<&BaseAchievement::mTargetValue>("TargetValue");
}

float BaseAchievement::getPercentComplete() const {
    return std::min(1.0f, static_cast<float>(getValue()) / static_cast<float>(getTargetValue()));
}

void BaseAchievement::setValue(int value) {
    // exchange() returns the old value: 3 to 5 signals, 5 to 2 is stored silently, and 2 to 4
    // signals again.
    if (value > std::exchange(mValue, value)) mProgressMadeSignal(this);
}

}  // namespace engine
