/*
 * Turns a path into sound in three layers: a cached Sound holds the decoded file, a Voice plays
 * it, and the current device mixes the voices. Every request to play passes through hasDevice,
 * which opens the speakers the first time unless a device was set before. Voices and sounds must
 * be gone before their device is, so setDevice resets first.
 */
#include "stage/audio/AudioPlayer.h"

#include <algorithm>

#include "stage/audio/AudioDevice.h"
#include "stage/audio/Sound.h"
#include "stage/core/Log.h"

namespace stage {
namespace {

constexpr std::size_t MAX_EFFECTS = 32;

void sayWhyThereIsNoSound() {
    // Speakers that fail have had the sound libraries say why, just before this.
    if (AudioDevice::hasSpeakers()) {
        log::write(log::Priority::Warning, "Audio", "The sound device does not open, so the game will be silent.");
    } else {
        log::write(log::Priority::Info, "Audio", "There is no sound device, so the game will be silent.");
    }
}

}  // namespace

AudioPlayer& AudioPlayer::instance() {
    static AudioPlayer player;
    return player;
}

AudioPlayer::AudioPlayer() = default;

AudioPlayer::~AudioPlayer() = default;

void AudioPlayer::setDevice(std::unique_ptr<AudioDevice> device) {
    reset();
    useDevice(std::move(device));
}

void AudioPlayer::useDevice(std::unique_ptr<AudioDevice> device) {
    mDevice = std::move(device);
    // Set for null too, so that a failed opening is neither tried nor logged again at the next
    // sound.
    mIsDeviceChosen = true;
    if (mDevice) mDevice->makeCurrent();
    // Has to follow makeCurrent, because the gain applies to the current device. It also carries
    // over a mute that was set before any device was open.
    setMuted(mIsMuted);
}

void AudioPlayer::reset() {
    stopMusic();
    stopAllEffects();
    mMusicPath.clear();
    mMusicSound.reset();
    mEffectSounds.clear();
    mMusicVolume = mEffectsVolume = 1;
    setMuted(false);
}

void AudioPlayer::playMusic(const std::string& path, bool loop) {
    stopMusic();
    if (!hasDevice()) return;
    // The same path starts over without decoding again; one that failed stays null until another
    // path or a reset.
    if (path != mMusicPath) {
        mMusicPath = path;
        mMusicSound = Sound::load(path);
    }
    if (mMusicSound) mMusic.emplace(mMusicSound, Voice::Settings{.loop = loop}, mMusicVolume);
}

void AudioPlayer::stopMusic() { mMusic.reset(); }

void AudioPlayer::pauseMusic() {
    if (mMusic) mMusic->pause();
}

void AudioPlayer::resumeMusic() {
    if (mMusic) mMusic->resume();
}

AudioPlayer::EffectId AudioPlayer::playEffect(const std::string& path, float pitch, float pan, float gain) {
    auto sound = hasDevice() ? effectSound(path) : nullptr;
    if (!sound) return 0;

    std::erase_if(mEffects, [](const auto& entry) { return entry.second.hasEnded(); });
    // With the ended voices gone, a full map holds 32 that play or are paused. Ids grow, so the
    // first key is the oldest: with 5 to 36 present, 5 goes and the new voice gets 37.
    if (mEffects.size() == MAX_EFFECTS) mEffects.erase(mEffects.begin());
    mEffects.try_emplace(++mLastEffect, std::move(sound), Voice::Settings{.pitch = pitch, .pan = pan, .gain = gain},
                         mEffectsVolume);
    return mLastEffect;
}

void AudioPlayer::stopEffect(EffectId effect) { mEffects.erase(effect); }

void AudioPlayer::stopAllEffects() { mEffects.clear(); }

void AudioPlayer::pauseAllEffects() {
    for (auto& [id, voice] : mEffects) voice.pause();
}

void AudioPlayer::resumeAllEffects() {
    for (auto& [id, voice] : mEffects) voice.resume();
}

void AudioPlayer::setMusicVolume(float volume) {
    mMusicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (mMusic) mMusic->setVolume(mMusicVolume);
}

void AudioPlayer::setEffectsVolume(float volume) {
    mEffectsVolume = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [id, voice] : mEffects) voice.setVolume(mEffectsVolume);
}

void AudioPlayer::setMuted(bool muted) {
    mIsMuted = muted;
    if (mDevice) mDevice->setGain(muted ? 0.0f : 1.0f);
}

bool AudioPlayer::hasDevice() {
    if (!mIsDeviceChosen) {
        useDevice(AudioDevice::openSpeakers());
        if (!mDevice) sayWhyThereIsNoSound();
    }
    return mDevice != nullptr;
}

std::shared_ptr<const Sound> AudioPlayer::effectSound(const std::string& path) {
    const auto [entry, isNew] = mEffectSounds.try_emplace(path);
    // A failed load leaves null in the map, so later calls find the entry and neither decode nor
    // log again.
    if (isNew) entry->second = Sound::load(path);
    return entry->second;
}

}  // namespace stage
