#pragma once

#include <map>
#include <string>

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/audioManager/AudioChannel.h"

namespace engine {

/// Plays music and sound effects by file name, as far as the player's preferences allow.
class AudioManager : public BaseGlobal {
public:
    static inline const std::string BGM_DIRECTORY = "res/audio/music/";
    static inline const std::string SFX_DIRECTORY = "res/audio/effects/";
    static inline const std::string AUDIO_CHANNEL_DIRECTORY = "audioChannels/";
    static inline const std::string PREFERENCE_MUSIC_ENABLED = "musicEnabled";
    static inline const std::string PREFERENCE_SOUND_ENABLED = "soundEnabled";

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// The file to play for a name. A missing one is fatal.
    static std::string getFilepath(const std::string& directory, const std::string& name);

    /// Does nothing when music is switched off, or when this music is playing already.
    void setAndPlayMusic(const std::string& name, bool loop = true);
    void stopMusic();
    /// Empty when none plays.
    const std::string& getMusicName() const { return mMusicName; }

    void playSoundEffect(const std::string& name);
    /// Skips the effect when the channel played one too recently, unless `force` is set.
    void playSoundEffect(const std::string& name, const std::string& channelName, bool force = false);
    void stopAllEffects();

    void pauseAllSound();
    void resumeAllSound();

    bool getMusicEnabled() const;
    bool getSoundEffectsEnabled() const;
    void setMusicEnabled(bool enabled);
    void setSoundEffectsEnabled(bool enabled);
    void onPreferenceChanged(const std::string& key, bool value);

    /// Made on first use, from its config record.
    game::AudioChannel& getAudioChannel(const std::string& channelName);
    static bool channelCanPlayEffect(const game::AudioChannel& channel);
    static void updateChannel(game::AudioChannel& channel, unsigned soundId);

private:
    void initialize();

    std::string mMusicName;
    std::map<std::string, game::AudioChannel> mChannels;
};

}  // namespace engine
