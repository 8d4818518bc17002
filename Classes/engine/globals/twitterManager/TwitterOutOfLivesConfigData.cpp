/*
 * Makes the cooldown readable from stored data by key; a fresh object holds 0 seconds.
 */
#include "engine/globals/twitterManager/TwitterOutOfLivesConfigData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(TwitterOutOfLivesConfigData);

void TwitterOutOfLivesConfigData::registerSerializedMembers() {
    registerMember<&TwitterOutOfLivesConfigData::mCooldownSeconds>("CooldownSeconds");
}

}  // namespace engine
