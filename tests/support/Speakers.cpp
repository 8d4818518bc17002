/*
 * Swaps the audio player's output for an in-memory loopback device and measures what the player
 * mixes into it. A Speakers object installs the device, `listen` pulls frames from it and reduces
 * them to two peaks and a frequency, and the destructor leaves the player with no device.
 * `toneFile` makes sounds to play, at the loopback's own rate.
 */
#include "support/Speakers.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "stage/audio/AudioDevice.h"
#include "stage/audio/AudioPlayer.h"
#include "stage/files/Files.h"
#include "support/Folders.h"

namespace support {
namespace {

constexpr int RATE = stage::AudioDevice::LOOPBACK_RATE;
constexpr int SETTLING_FRAMES = RATE / 40;
constexpr float FAINTEST_AUDIBLE = 0.002f;

/// Tests must never reach the real speakers.
[[maybe_unused]] const bool isSilenced = (stage::AudioPlayer::instance().setDevice(nullptr), true);

}  // namespace

bool Heard::isSilent() const { return std::max(left, right) < FAINTEST_AUDIBLE; }

Speakers::Speakers() {
    auto device = stage::AudioDevice::openLoopback();
    if (!device) throw std::runtime_error("There is no loopback audio device");
    // Taken before the move below, which hands the device to the player; the pointer is good only
    // while the player keeps that device.
    mDevice = device.get();
    stage::AudioPlayer::instance().setDevice(std::move(device));
}

Speakers::~Speakers() { stage::AudioPlayer::instance().setDevice(nullptr); }

Heard Speakers::listen(float seconds) {
    mDevice->mix(SETTLING_FRAMES);
    // The default 0.1 s leaves 0.075 s to measure. A time shorter than the settling still asks for
    // one frame.
    const auto frames = mDevice->mix(std::max(static_cast<int>(seconds * RATE) - SETTLING_FRAMES, 1));

    Heard heard;
    int cycles = 0;
    bool wasPositive = true;
    for (const auto& [left, right] : frames) {
        heard.left = std::max(heard.left, std::abs(left));
        heard.right = std::max(heard.right, std::abs(right));
        const bool isPositive = left + right > 0;
        // Counts rises from zero or below to above it. Starting as positive keeps a sound that
        // begins mid-wave from counting one too many.
        cycles += isPositive && !wasPositive;
        wasPositive = isPositive;
    }
    // Cycles are whole, so 0.075 s tells tones apart in steps of about 13 Hz: 33 cycles give 440
    // Hz.
    heard.hertz = static_cast<float>(cycles) * RATE / static_cast<float>(frames.size());
    return heard;
}

std::string toneFile(float hertz, float seconds, int channels) {
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * RATE); ++frame) {
        const double phase = 2 * std::numbers::pi * hertz * frame / RATE;
        // Repeats the sample once per channel, since the frames are written interleaved.
        samples.insert(samples.end(), channels, static_cast<float>(std::sin(phase) / 2));
    }

    const TemporaryFolder folder;
    const std::string path = folder.path() / "tone.wav";
    SF_INFO info{};
    info.samplerate = RATE;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closing completes the file, so it must come before the read; the folder lives until the
    // bytes are returned.
    sf_close(file);
    return stage::files::readText(path).value();
}

}  // namespace support
