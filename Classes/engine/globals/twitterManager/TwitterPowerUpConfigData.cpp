/*
 * Names the stored keys that fill the cooldown and the bonus amount, both 0 in a fresh object.
 */
#include "engine/globals/twitterManager/TwitterPowerUpConfigData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TwitterPowerUpConfigData);

void TwitterPowerUpConfigData::registerSerializedMembers() {
    registerMember<&TwitterPowerUpConfigData::mCooldownSeconds>("CooldownSeconds");
    registerMember<&TwitterPowerUpConfigData::mBonusGrant>("BonusGrant");
}

}  // namespace engine
