#include "engine/globals/audioManager/AudioManager.h"

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "game/configData/AudioChannelConfigData.h"
#include "stage/audio/AudioPlayer.h"

namespace engine {
namespace {

stage::AudioPlayer& player() { return stage::AudioPlayer::instance(); }

PreferencesManager& playerPreferences() { return globals().getPreferencesManager(); }

float volumeFor(bool enabled) { return enabled ? 1.0f : 0.0f; }

}  // namespace

void AudioManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::LoadLocalBlob, &AudioManager::initialize, playerPreferences());
}

void AudioManager::initialize() {
    playerPreferences().getPreferenceChangedSignal().connect<&AudioManager::onPreferenceChanged>(this);
    setMusicEnabled(playerPreferences().getPreferenceBool(PREFERENCE_MUSIC_ENABLED));
    setSoundEffectsEnabled(playerPreferences().getPreferenceBool(PREFERENCE_SOUND_ENABLED));
    completeInitializationForPhase(initializationPhases::LoadLocalBlob);
}

std::string AudioManager::getFilepath(const std::string& directory, const std::string& name) {
    const std::string filePath = directory + name;
    ENGINE_ASSERT(FileUtilities::doesWritableOrResourcesPathExist(filePath), name + " could not be found");
    return FileUtilities::getWritablePathIfExists(filePath);
}

void AudioManager::setAndPlayMusic(const std::string& name, bool loop) {
    if (!playerPreferences().getPreferenceBool(PREFERENCE_MUSIC_ENABLED)) return;
    if (!mMusicName.empty() && name == mMusicName) return;
    player().playMusic(getFilepath(BGM_DIRECTORY, name), loop);
    mMusicName = name;
}

void AudioManager::stopMusic() {
    player().stopMusic();
    mMusicName.clear();
}

void AudioManager::playSoundEffect(const std::string& name) { player().playEffect(getFilepath(SFX_DIRECTORY, name)); }

void AudioManager::playSoundEffect(const std::string& name, const std::string& channelName, bool force) {
    game::AudioChannel& channel = getAudioChannel(channelName);
    if (!force && !channelCanPlayEffect(channel)) return;

    const std::string path = getFilepath(SFX_DIRECTORY, name);
    if (channel.config->getSilenceCurrentlyPlaying()) player().stopEffect(channel.lastSoundId);
    updateChannel(channel, player().playEffect(path));
}

void AudioManager::stopAllEffects() { player().stopAllEffects(); }

void AudioManager::pauseAllSound() {
    player().pauseMusic();
    player().pauseAllEffects();
}

void AudioManager::resumeAllSound() {
    player().resumeAllEffects();
    player().resumeMusic();
}

bool AudioManager::getMusicEnabled() const { return player().musicVolume() > 0; }

bool AudioManager::getSoundEffectsEnabled() const { return player().effectsVolume() > 0; }

void AudioManager::setMusicEnabled(bool enabled) {
    if (enabled == getMusicEnabled()) return;
    player().setMusicVolume(volumeFor(enabled));
    globals().getBlobStorageManager().saveBlob();
}

void AudioManager::setSoundEffectsEnabled(bool enabled) {
    if (enabled == getSoundEffectsEnabled()) return;
    player().setEffectsVolume(volumeFor(enabled));
    globals().getBlobStorageManager().saveBlob();
}

void AudioManager::onPreferenceChanged(const std::string& key, bool value) {
    if (key == PREFERENCE_MUSIC_ENABLED) setMusicEnabled(value);
    if (key == PREFERENCE_SOUND_ENABLED) setSoundEffectsEnabled(value);
}

game::AudioChannel& AudioManager::getAudioChannel(const std::string& channelName) {
    game::AudioChannel& channel = mChannels[channelName];
    if (!channel.config) channel.config = &config<game::AudioChannelConfigData>(AUDIO_CHANNEL_DIRECTORY + channelName);
    return channel;
}

bool AudioManager::channelCanPlayEffect(const game::AudioChannel& channel) {
    const std::int64_t elapsed = TimeUtilities::getCurrentTimeInMilliseconds() - channel.lastPlayedMilliseconds;
    return elapsed > channel.config->getThrottleTimeoutMilliseconds();
}

void AudioManager::updateChannel(game::AudioChannel& channel, unsigned soundId) {
    channel.lastSoundId = soundId;
    channel.lastPlayedMilliseconds = TimeUtilities::getCurrentTimeInMilliseconds();
}

}  // namespace engine
