#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// How the effects of one audio channel share it. The config record "audioChannels/" + the channel's name.
class AudioChannelConfigData : public engine::Serialized {
public:
    const std::string& getChannelName() const { return mChannelName; }
    /// An effect plays only when more than this has passed since the last one.
    int getThrottleTimeoutMilliseconds() const { return mThrottleTimeoutMilliseconds; }
    /// Whether a new effect stops the last one.
    bool getSilenceCurrentlyPlaying() const { return mSilenceCurrentlyPlaying; }

protected:
    void registerSerializedMembers() override;

private:
    std::string mChannelName;
    int mThrottleTimeoutMilliseconds = 0;
    bool mSilenceCurrentlyPlaying = false;
};

}  // namespace game
