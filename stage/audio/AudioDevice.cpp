#include "stage/audio/AudioDevice.h"

#include "stage/audio/SoundCard.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

namespace stage {
namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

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

bool AudioDevice::hasSpeakers() {
    static const bool hasOutput = hasDefaultSoundOutput();
    return hasOutput;
}

std::unique_ptr<AudioDevice> AudioDevice::openSpeakers() {
    // Without a sound card, OpenAL's try at ALSA's default has ALSA write about ten lines ahead of the one in which the
    // player learns what that means for the game, so ALSA is kept quiet then. OpenAL reaches ALSA through the copy of
    // the library that this process has loaded, and so meets this handler. Where there are speakers that fail, ALSA's
    // lines say why, and they stay. Later messages are ALSA's to write again, once the device is open.
    if (!hasSpeakers()) snd_lib_error_set_handler(&ignoreAlsaMessage);
    std::unique_ptr<AudioDevice> speakers(new AudioDevice);
    // Head-related filtering is for sound in space; it would only muffle ours.
    const bool started = speakers->mHandles->start(alcOpenDevice(nullptr), {ALC_HRTF_SOFT, ALC_FALSE, 0});
    snd_lib_error_set_handler(nullptr);
    if (!started) return nullptr;
    return speakers;
}

std::unique_ptr<AudioDevice> AudioDevice::openLoopback() {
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
