/*
 * Ties the throttle's single setting, a daily count, to its config key.
 */
#include "game/configData/GiftingThrottle.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GiftingThrottle);

void GiftingThrottle::registerSerializedMembers() {
    registerMember<&GiftingThrottle::mSurfacingTimesPerDay>("SurfacingTimesPerDay");
}

}  // namespace game
