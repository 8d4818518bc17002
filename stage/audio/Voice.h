#pragma once

#include <memory>

namespace stage {

class Sound;

/// Plays one sound once or in a loop, from its construction until it runs out or is destroyed.
class Voice {
public:
    struct Settings {
        bool loop = false;
        float pitch = 1;
        float pan = 0;  ///< -1 is left, 1 right.
        float gain = 1;
    };

    Voice(std::shared_ptr<const Sound> sound, const Settings& settings, float volume);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    bool hasEnded() const;
    void pause();
    void resume();

    /// Multiplies the voice's own gain.
    void setVolume(float volume);

private:
    int state() const;
    void setPan(float pan);

    std::shared_ptr<const Sound> mSound;
    float mGain;
    unsigned mSource = 0;
};

}  // namespace stage
