#pragma once

#include <string>

namespace stage {
class AudioDevice;
}

namespace support {

/// What came out of the speakers over some time.
struct Heard {
    float left = 0;   ///< Peak level, from 0 to 1.
    float right = 0;  ///< Likewise.
    float hertz = 0;  ///< Meaningful for a single tone.

    bool isSilent() const;
};

/// Routes the audio player into memory while it lives. Sound plays on only during `listen`.
class Speakers {
public:
    Speakers();
    ~Speakers();
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;

    /// Mixes that much sound. Its first hundredths of a second, where the mixer smooths changes, are not measured.
    Heard listen(float seconds = 0.1f);

private:
    stage::AudioDevice* mDevice;
};

/// The bytes of a sound file that holds a sine tone at half of full scale.
std::string toneFile(float hertz, float seconds, int channels = 1);

}  // namespace support
