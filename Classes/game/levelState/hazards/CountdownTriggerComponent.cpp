/*
 * Turns a number into trigger lists from the scene file. Each count fires the list for that
 * number, then usually one of two lists that depend on the danger zone. It keeps no count of its
 * own, so the hazard that owns the number must call it after every change.
 */
#include "game/levelState/hazards/CountdownTriggerComponent.h"

#include <array>

namespace game {

REGISTER_SERIALIZED_TYPE(CountdownTriggerComponent);

void CountdownTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&CountdownTriggerComponent::mDefaultTriggers>("DefaultTriggers");
    registerMember<&CountdownTriggerComponent::mFiveTriggers>("FiveTriggers");
    registerMember<&CountdownTriggerComponent::mFourTriggers>("FourTriggers");
    registerMember<&CountdownTriggerComponent::mThreeTriggers>("ThreeTriggers");
    registerMember<&CountdownTriggerComponent::mTwoTriggers>("TwoTriggers");
    registerMember<&CountdownTriggerComponent::mOneTriggers>("OneTriggers");
    registerMember<&CountdownTriggerComponent::mZeroTriggers>("ZeroTriggers");
    registerMember<&CountdownTriggerComponent::mClearTriggers>("ClearTriggers");
    registerMember<&CountdownTriggerComponent::mOutsideDangerZoneTriggers>("OutsideDangerZoneTriggers");
    registerMember<&CountdownTriggerComponent::mInsideDangerZoneTriggers>("InsideDangerZoneTriggers");
    registerMember<&CountdownTriggerComponent::mDangerZoneNumber>("DangerZoneNumber");
}

const engine::MessageTriggers& CountdownTriggerComponent::getTriggersFor(int count) const {
    // The position in the array is the count, so the order from zero to five matters. A count of 5
    // takes the last entry, while 6 and -1 fall back to the default list.
    const std::array byCount{&mZeroTriggers,  &mOneTriggers,  &mTwoTriggers,
                             &mThreeTriggers, &mFourTriggers, &mFiveTriggers};
    return count >= 0 && count < std::ssize(byCount) ? *byCount[count] : mDefaultTriggers;
}

// With a danger zone number of 3, a count of 4 fires the outside list and 3 the inside one. The
// list fires again on each count, not just when the border is crossed.
void CountdownTriggerComponent::onCount(int count, bool suppressDangerZone) {
    trigger(getTriggersFor(count));
    if (!suppressDangerZone)
        trigger(count > mDangerZoneNumber ? mOutsideDangerZoneTriggers : mInsideDangerZoneTriggers);
}

}  // namespace game
