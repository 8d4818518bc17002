#include "stage/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdlib>

namespace stage {
namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// Whether ALSA knows a default output, even one that will not open.
bool findSpeakers() {
    snd_pcm_t* speakers = nullptr;
    const int result = snd_pcm_open(&speakers, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (result == 0) snd_pcm_close(speakers);
    return result != -ENOENT;
}

/// Without a sound card, the sound libraries write about ten lines of their own to standard error, ahead of the one in
/// which the player says what that means for the game, so they are kept quiet. Where there are speakers that fail,
/// their lines say why, and they stay. A log level that the user sets for OpenAL still holds.
bool prepareSoundLibraries() {
    static const bool hasSpeakers = [] {
        // OpenAL reaches ALSA through the copy of the library that this process has loaded, and so meets this handler.
        snd_lib_error_set_handler(&ignoreAlsaMessage);
        if (findSpeakers()) {
            snd_lib_error_set_handler(nullptr);
            return true;
        }
        // OpenAL reads its level when it is first used, so this must come before any other call into it.
        constexpr int DONT_REPLACE = 0;
        setenv("ALSOFT_LOGLEVEL", "0", DONT_REPLACE);
        return false;
    }();
    return hasSpeakers;
}

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    /// Takes over `opened`, which may be null. `attributes` ends with 0.
    bool start(ALCdevice* opened, std::initializer_list<ALCint> attributes) {
        device = opened;
        if (device) context = alcCreateContext(device, attributes.begin());
        return context != nullptr;
    }

    ~Handles() {
        if (context) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }
};

AudioDevice::AudioDevice() : mHandles(std::make_unique<Handles>()) {}

AudioDevice::~AudioDevice() = default;

bool AudioDevice::hasSpeakers() { return prepareSoundLibraries(); }

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers() {
    prepareSoundLibraries();
    std::unique_ptr<AudioDevice> speakers(new AudioDevice);
    // Head-related filtering is for sound in space; it would only muffle ours.
    if (!speakers->mHandles->start(alcOpenDevice(nullptr), {ALC_HRTF_SOFT, ALC_FALSE, 0})) return nullptr;
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
    prepareSoundLibraries();
    std::unique_ptr<AudioDevice> loopback(new AudioDevice);
    const bool started = loopback->mHandles->start(alcLoopbackOpenDeviceSOFT(nullptr),
                                                   {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_RATE, 0});
    if (!started) return nullptr;
    return loopback;
}

void AudioDevice::makeCurrent() { alcMakeContextCurrent(mHandles->context); }

void AudioDevice::setGain(float gain) { alListenerf(AL_GAIN, gain); }

std::vector<AudioDevice::Frame> AudioDevice::mix(int frameCount) {
    std::vector<Frame> frames(static_cast<std::size_t>(frameCount));
    alcRenderSamplesSOFT(mHandles->device, frames.data(), frameCount);
    return frames;
}

}  // namespace stage
