/*
 * Ties the fields of an audio channel's record to their config keys, as read-only members.
 * Renaming a string here cuts its field off from existing data.
 */
#include "game/configData/AudioChannelConfigData.h"

namespace game {

REGISTER_SERIALIZED_TYPE(AudioChannelConfigData);

void AudioChannelConfigData::registerSerializedMembers() {
    registerReadOnlyMember<&AudioChannelConfigData::mChannelName>("ChannelName");
    registerReadOnlyMember<&AudioChannelConfigData::mThrottleTimeoutMilliseconds>("ThrottleTimeoutMilliseconds");
    registerReadOnlyMember<&AudioChannelConfigData::mSilenceCurrentlyPlaying>("SilenceCurrentlyPlaying");
}

}  // namespace game
