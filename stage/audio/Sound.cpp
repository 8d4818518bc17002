/*
 * Decodes a whole file to floats in memory, then copies them into an OpenAL buffer that the Sound
 * owns until it is destroyed. A context must be current before load, since the buffer is created
 * in it. Failures to read or upload go through refuse, which logs them and gives the null that
 * load returns.
 */
#include "stage/audio/Sound.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <vector>

#include "stage/core/Log.h"
#include "stage/files/Files.h"

namespace stage {
namespace {

/// Ten minutes of music. A damaged header can claim any length.
constexpr sf_count_t MAX_FRAMES = sf_count_t{10} * 60 * 48000;

std::nullptr_t refuse(const std::string& path, const char* reason) {
    log::error("Cannot play the sound " + path + ": " + reason);
    return nullptr;
}

}  // namespace

std::shared_ptr<const Sound> Sound::load(const std::string& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(files::resolve(path).c_str(), SFM_READ, &info),
                                                             &sf_close);
    if (!file) return refuse(path, sf_strerror(nullptr));
    if (info.channels > 2) return refuse(path, "it is neither mono nor stereo");
    // Comes before the allocation, whose size the header decides. At the limit, stereo needs
    // 28,800,000 * 2 * 4 = 230,400,000 bytes, which still fits ALsizei.
    if (info.frames <= 0 || info.frames > MAX_FRAMES) return refuse(path, "it is empty or too long");

    // Floats, because a lossy file may overshoot full scale, and would wrap round as integers.
    std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
    // May be fewer than the header claims; only the frames read are uploaded.
    const sf_count_t frames = sf_readf_float(file.get(), samples.data(), info.frames);
    if (frames <= 0) return refuse(path, "it holds no samples");

    auto sound = std::make_shared<Sound>();
    // OpenAL keeps an error until it is read, so an older one would otherwise be blamed on this
    // upload.
    alGetError();
    alBufferData(sound->mBuffer, info.channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(frames * info.channels * sizeof(float)), info.samplerate);
    if (alGetError() != AL_NO_ERROR) return refuse(path, "the audio device refused it");
    return sound;
}

Sound::Sound() { alGenBuffers(1, &mBuffer); }

Sound::~Sound() { alDeleteBuffers(1, &mBuffer); }

}  // namespace stage
