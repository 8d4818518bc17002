/*
 * Ties the delay, speed and layer settings of a flight to their config keys, as read-only members.
 * The strings must match the data, whatever the fields are called.
 */
#include "game/configData/FlyupMovementData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(FlyupMovementData);

void FlyupMovementData::registerSerializedMembers() {
    registerReadOnlyMember<&FlyupMovementData::mDelay>("Delay");
    registerReadOnlyMember<&FlyupMovementData::mSpeed>("Speed");
    registerReadOnlyMember<&FlyupMovementData::mDelayLayer>("DelayLayer");
    registerReadOnlyMember<&FlyupMovementData::mFlyupLayer>("FlyupLayer");
    registerReadOnlyMember<&FlyupMovementData::mPositionRelativeToScreen>("PositionRelativeToScreen");
}

}  // namespace game
