#pragma once

#include <cstdint>

namespace game {

class AudioChannelConfigData;

/// A named lane for sound effects, which keeps a burst of them from piling up.
struct AudioChannel {
    unsigned lastSoundId = 0;
    std::int64_t lastPlayedMilliseconds = 0;  ///< On the wall clock.
    const AudioChannelConfigData* config = nullptr;
};

}  // namespace game
