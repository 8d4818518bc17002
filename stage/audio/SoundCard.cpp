/*
 * Finds out whether ALSA has a default output by briefly opening it with messages silenced, and
 * quiets OpenAL's log if not.
 */
#include "stage/audio/SoundCard.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdlib>

namespace stage {
namespace {

void ignoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

bool hasDefaultSoundOutput() {
    snd_lib_error_set_handler(&ignoreAlsaMessage);
    snd_pcm_t* speakers = nullptr;
    const int result = snd_pcm_open(&speakers, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (result == 0) snd_pcm_close(speakers);
    snd_lib_error_set_handler(nullptr);
    // Only a missing default counts as no output; a busy device, for example, fails with another
    // code and gives true.
    return result != -ENOENT;
}

void quietSoundLibrariesWithoutSoundCard() {
    constexpr int DONT_REPLACE = 0;
    if (!hasDefaultSoundOutput()) setenv("ALSOFT_LOGLEVEL", "0", DONT_REPLACE);
}

}  // namespace stage
