/*
 * Rolls the number on the owner's label from one value to another over a serialized duration.
 * `beginRollingCounter` stores the ends and hooks `rollingUpdate` to the owner's update signal,
 * which then drives everything until the time is up or the owner leaves the scene.
 */
#include "game/UI/RollingCounterComponent.h"

#include <algorithm>

#include "engine/components/rendering/LabelComponent.h"
#include "game/UI/Views.h"

namespace game {

REGISTER_SERIALIZED_TYPE(RollingCounterComponent);

void RollingCounterComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&RollingCounterComponent::mRollingDurationInSeconds>("RollingDurationInSeconds");
    registerMember<&RollingCounterComponent::mIncrementFrequencyInSeconds>("IncrementFrequencyInSeconds");
    registerMember<&RollingCounterComponent::mRollingFinishedTriggers>("RollingFinishedTriggers");
}

void RollingCounterComponent::beginRollingCounter(int from, int to) {
    mFrom = from;
    mTo = to;
    mLabel = &labelOf(getOwner(), "A rolling counter");
    getOwner()->getUpdateSignal().connectOnce<&RollingCounterComponent::rollingUpdate>(this);
}

void RollingCounterComponent::rollingUpdate(float seconds) {
    // The cap makes the equality test below exact. A duration of zero therefore ends the roll on
    // its first update, before the division further down is reached.
    mElapsedSeconds = std::min(mElapsedSeconds + seconds, mRollingDurationInSeconds);
    if (mElapsedSeconds == mRollingDurationInSeconds) {
        // The last write uses the target itself, so neither rounding nor the write interval can
        // leave the label short of it.
        mLabel->setCount(std::to_string(mTo));
        stopRolling();
        trigger(mRollingFinishedTriggers);
    } else if (mSecondsSinceWrite >= mIncrementFrequencyInSeconds) {
        // From 0 to 100 over 2 seconds, 0.5 elapsed seconds give 100 * 0.5 / 2 = 25. The cast
        // drops the fraction. The wait starts at infinity, so a roll's very first update may write
        // at once.
        const float rolled = static_cast<float>(mTo - mFrom) * mElapsedSeconds / mRollingDurationInSeconds;
        mLabel->setCount(std::to_string(mFrom + static_cast<int>(rolled)));
        mSecondsSinceWrite = 0.0f;
    } else {
        mSecondsSinceWrite += seconds;
    }
}

void RollingCounterComponent::stopRolling() {
    getOwner()->getUpdateSignal().disconnect<&RollingCounterComponent::rollingUpdate>(this);
}

}  // namespace game
