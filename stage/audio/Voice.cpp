#include "stage/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "stage/audio/Sound.h"

namespace stage {
namespace {

/// How far to each side the two speakers stand, in radians.
constexpr float SPEAKER_ANGLE = std::numbers::pi_v<float> / 6;

}  // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, const Settings& settings, float volume)
    : mSound(std::move(sound)), mGain(std::max(settings.gain, 0.0f)) {
    alGenSources(1, &mSource);
    alSourcei(mSource, AL_BUFFER, static_cast<ALint>(mSound->buffer()));
    alSourcei(mSource, AL_LOOPING, settings.loop);
    alSourcef(mSource, AL_PITCH, settings.pitch);
    setPan(std::clamp(settings.pan, -1.0f, 1.0f));
    setVolume(volume);
    alSourcePlay(mSource);
}

Voice::~Voice() { alDeleteSources(1, &mSource); }

bool Voice::hasEnded() const { return state() == AL_STOPPED; }

void Voice::pause() { alSourcePause(mSource); }

void Voice::resume() {
    // Playing a source in any other state would start it again.
    if (state() == AL_PAUSED) alSourcePlay(mSource);
}

void Voice::setVolume(float volume) { alSourcef(mSource, AL_GAIN, mGain * volume); }

int Voice::state() const {
    ALint state = AL_STOPPED;
    alGetSourcei(mSource, AL_SOURCE_STATE, &state);
    return state;
}

void Voice::setPan(float pan) {
    // A mono sound follows the position and a stereo sound the angles, which count towards the left.
    const float angle = pan * SPEAKER_ANGLE;
    alSource3f(mSource, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    const std::array<ALfloat, 2> angles{std::min(SPEAKER_ANGLE, SPEAKER_ANGLE - 2 * angle),
                                        std::max(-SPEAKER_ANGLE, -SPEAKER_ANGLE - 2 * angle)};
    alSourcefv(mSource, AL_STEREO_ANGLES, angles.data());
}

}  // namespace stage
