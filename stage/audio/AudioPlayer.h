#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "stage/audio/Voice.h"

namespace stage {

class AudioDevice;

/// Plays one piece of music and any number of effects. With no sound device it stays silent, but still keeps its
/// volumes. A file that cannot be decoded is logged once and plays nothing. Game thread only.
class AudioPlayer {
public:
    /// Names one playing of an effect. 0 names none.
    using EffectId = unsigned;

    static AudioPlayer& instance();

    ~AudioPlayer();

    /// Resets, and plays through `device` from now on; null is silence. Without this call the speakers are
    /// opened when the first sound is played.
    void setDevice(std::unique_ptr<AudioDevice> device);

    /// Stops all sound, forgets what was decoded, unmutes and puts both volumes back to 1.
    void reset();

    /// Replaces the music, from its beginning.
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();

    /// `pitch` multiplies the speed, `pan` runs from -1 (left) to 1 (right). When too many effects sound at once, the
    /// oldest makes room.
    EffectId playEffect(const std::string& path, float pitch = 1, float pan = 0, float gain = 1);
    void stopEffect(EffectId effect);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    /// Volumes run from 0 to 1, and also change what is already playing.
    float musicVolume() const { return mMusicVolume; }
    float effectsVolume() const { return mEffectsVolume; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Silences everything, whatever the volumes and pauses, which it leaves as they are.
    void setMuted(bool muted);

private:
    AudioPlayer();

    void useDevice(std::unique_ptr<AudioDevice> device);
    bool hasDevice();
    std::shared_ptr<const Sound> effectSound(const std::string& path);

    // The device comes first because it must outlive every sound and voice.
    std::unique_ptr<AudioDevice> mDevice;
    bool mIsDeviceChosen = false;
    bool mIsMuted = false;

    std::string mMusicPath;
    std::shared_ptr<const Sound> mMusicSound;
    std::optional<Voice> mMusic;
    float mMusicVolume = 1;

    std::unordered_map<std::string, std::shared_ptr<const Sound>> mEffectSounds;
    std::map<EffectId, Voice> mEffects;  ///< Oldest first.
    EffectId mLastEffect = 0;
    float mEffectsVolume = 1;
};

}  // namespace stage
