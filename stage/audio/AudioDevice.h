#pragma once

#include <memory>
#include <vector>

namespace stage {

/// Where mixed sound goes. Sounds and voices belong to the current device, and must end before it does.
class AudioDevice {
public:
    static constexpr int LOOPBACK_RATE = 44100;

    /// One sample of each channel.
    struct Frame {
        float left = 0;
        float right = 0;
    };

    /// The system's default output, or null when there is none or it does not open.
    static std::unique_ptr<AudioDevice> openSpeakers();

    /// Whether the system has a default output at all, whether or not it opens.
    static bool hasSpeakers();

    /// An output in memory: its time passes only in `mix`. Null when the sound library cannot offer one.
    static std::unique_ptr<AudioDevice> openLoopback();

    ~AudioDevice();

    void makeCurrent();

    /// Scales all that the current device plays.
    void setGain(float gain);

    /// The next frames of a loopback device.
    std::vector<Frame> mix(int frameCount);

private:
    struct Handles;

    AudioDevice();

    std::unique_ptr<Handles> mHandles;
};

}  // namespace stage
