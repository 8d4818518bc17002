/*
 * Checks the audio player by what comes out of the speakers. The fixture writes two tones of half
 * a second, and after playing, pausing or muting them a test calls listen, which lets time pass
 * and reports pitch and loudness on each side. The frequency heard tells which sound is playing. A
 * last test, without that fixture, opens the real device on a system set up to have none.
 */
#include <alsa/asoundlib.h>

#include <cstdlib>

#include "stage/audio/AudioDevice.h"
#include "stage/audio/AudioPlayer.h"
#include "stage/scene/Application.h"
#include "support/Folders.h"
#include "support/Speakers.h"
#include "support/Stage.h"

namespace stage {
namespace {

using support::Heard;
using support::toneFile;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float LOW = 400;
constexpr float HIGH = 1000;
// Small enough to tell LOW, HIGH and their doubles apart: 400, 1000, 800 and 2000.
constexpr float HERTZ_TOLERANCE = 30;

class AudioTest : public support::StageTest {
protected:
    AudioTest() {
        // The extensions mislead on purpose: only the content counts.
        resources.write("low.mp3", toneFile(LOW, 0.5f, 2));
        resources.write("high.ogg", toneFile(HIGH, 0.5f));
    }

    Heard hearAlone(const std::string& effect, float pitch, float pan, float gain) {
        // What is heard must come from one effect alone, or the measured pitch and sides would mix
        // with the last one.
        mPlayer.stopAllEffects();
        mPlayer.playEffect(effect, pitch, pan, gain);
        return mSpeakers.listen();
    }

    support::Speakers mSpeakers;
    AudioPlayer& mPlayer = AudioPlayer::instance();
};

TEST_F(AudioTest, EffectsFollowPitchPanAndGain) {
    for (const auto& [effect, hertz] : {std::pair{"high.ogg", HIGH}, std::pair{"low.mp3", LOW}}) {
        SCOPED_TRACE(effect);
        const Heard plain = hearAlone(effect, 1, 0, 1);
        EXPECT_NEAR(plain.hertz, hertz, HERTZ_TOLERANCE);
        // Makes sure there is a clear sound before the comparisons below take it as their measure.
        EXPECT_GT(plain.left, 0.2f);
        EXPECT_NEAR(plain.left, plain.right, 0.01f);

        EXPECT_NEAR(hearAlone(effect, 2, 0, 1).hertz, 2 * hertz, HERTZ_TOLERANCE);
        EXPECT_NEAR(hearAlone(effect, 1, 0, 0.5f).left, plain.left / 2, 0.01f);
        const Heard left = hearAlone(effect, 1, -1, 1);
        // The far side need not be silent, just clearly weaker.
        EXPECT_GT(left.left, 4 * left.right);
        const Heard right = hearAlone(effect, 1, 1, 1);
        EXPECT_GT(right.right, 4 * right.left);
    }
}

TEST_F(AudioTest, MusicLoopsOnlyWhenAskedAndIsReplacedByTheNext) {
    mPlayer.playMusic("low.mp3", false);
    // 0.6 s goes past the end of the 0.5 s file, so anything heard afterwards would be a second
    // pass.
    EXPECT_FALSE(mSpeakers.listen(0.6f).isSilent());
    EXPECT_TRUE(mSpeakers.listen().isSilent());

    mPlayer.playMusic("low.mp3", true);
    mSpeakers.listen(0.6f);
    EXPECT_NEAR(mSpeakers.listen().hertz, LOW, HERTZ_TOLERANCE);

    mPlayer.playMusic("high.ogg", true);
    EXPECT_NEAR(mSpeakers.listen().hertz, HIGH, HERTZ_TOLERANCE);
    mPlayer.stopMusic();
    // Resuming ends a pause, not a stop, so the music must not come back.
    mPlayer.resumeMusic();
    EXPECT_TRUE(mSpeakers.listen().isSilent());
}

TEST_F(AudioTest, EachVolumeSilencesOnlyItsOwnSoundsEvenWhileTheyPlay) {
    mPlayer.playMusic("low.mp3", true);
    mPlayer.playEffect("high.ogg");

    mPlayer.setMusicVolume(0);
    EXPECT_NEAR(mSpeakers.listen().hertz, HIGH, HERTZ_TOLERANCE);
    mPlayer.setEffectsVolume(0);
    // An effect at volume 0 still counts as played and gets an id; 0 is what a failed call
    // returns.
    EXPECT_NE(mPlayer.playEffect("high.ogg"), 0U);
    EXPECT_TRUE(mSpeakers.listen().isSilent());
    // The music went on unheard while muted, so turning it up is enough to hear it again.
    mPlayer.setMusicVolume(1);
    EXPECT_NEAR(mSpeakers.listen().hertz, LOW, HERTZ_TOLERANCE);
}

TEST_F(AudioTest, PausedSoundsGoOnWhereTheyStoppedAndEndedOnesStayEnded) {
    mPlayer.playMusic("low.mp3", false);
    mPlayer.playEffect("high.ogg");
    mSpeakers.listen(0.3f);
    mPlayer.pauseMusic();
    mPlayer.pauseAllEffects();
    // Longer than either file, so a sound that ran on during its pause would be over by now.
    EXPECT_TRUE(mSpeakers.listen(1).isSilent());

    // 0.3 s were played, so 0.2 s of each sound are left. The two listens use up the rest of the
    // effect, and a second resume must not start it again. The music, paused until then, still has
    // its own rest to play.
    mPlayer.resumeAllEffects();
    EXPECT_NEAR(mSpeakers.listen().hertz, HIGH, HERTZ_TOLERANCE);
    mSpeakers.listen(0.15f);
    mPlayer.resumeAllEffects();
    EXPECT_TRUE(mSpeakers.listen().isSilent());
    mPlayer.resumeMusic();
    EXPECT_NEAR(mSpeakers.listen().hertz, LOW, HERTZ_TOLERANCE);
}

TEST_F(AudioTest, NothingIsHeardInTheBackgroundAndComingBackEndsNoPause) {
    mPlayer.playMusic("low.mp3", true);
    lifecycle::stop();
    // Asked for while the application is stopped, this effect must not be heard now.
    mPlayer.playEffect("high.ogg");
    EXPECT_TRUE(mSpeakers.listen().isSilent());

    // Paused while in the background: the return brings back the music but must not lift this
    // pause, so just the low tone is heard.
    mPlayer.pauseAllEffects();
    lifecycle::start();
    EXPECT_NEAR(mSpeakers.listen().hertz, LOW, HERTZ_TOLERANCE);

    // With no application to hear it, the start would be replayed to the next one.
    lifecycle::pause();
}

TEST_F(AudioTest, StoppingOneEffectLeavesTheOthers) {
    const auto low = mPlayer.playEffect("low.mp3");
    mPlayer.playEffect("high.ogg");
    // 0 is the id of an effect that did not play, and stopping it must not touch the others.
    mPlayer.stopEffect(0);
    mPlayer.stopEffect(low);
    EXPECT_NEAR(mSpeakers.listen().hertz, HIGH, HERTZ_TOLERANCE);
}

TEST_F(AudioTest, AFloodOfEffectsStillLetsTheNewestPlay) {
    // The flood has gain 0, so it takes up room without hiding the pitch of the one effect that
    // counts.
    for (int i = 0; i < 500; ++i) mPlayer.playEffect("low.mp3", 1, 0, 0);
    mPlayer.playEffect("high.ogg");
    EXPECT_NEAR(mSpeakers.listen().hertz, HIGH, HERTZ_TOLERANCE);
}

TEST_F(AudioTest, ADamagedSoundIsLoggedOnceAndPlaysNothing) {
    resources.write("bad.wav", "RIFF and nothing more");
    EXPECT_EQ(mPlayer.playEffect("bad.wav"), 0U);
    EXPECT_EQ(mPlayer.playEffect("bad.wav"), 0U);
    mPlayer.playMusic("missing.ogg", true);
    EXPECT_TRUE(mSpeakers.listen().isSilent());
    // Two lines for three failed calls: the second attempt at the damaged file adds none.
    EXPECT_THAT(takeLoggedLines(), ElementsAre(HasSubstr("bad.wav"), HasSubstr("missing.ogg")));
}

TEST_F(AudioTest, WithoutADeviceNothingPlaysButVolumesAreKept) {
    mPlayer.playMusic("low.mp3", true);
    mPlayer.setDevice(nullptr);
    mPlayer.playMusic("low.mp3", true);
    EXPECT_EQ(mPlayer.playEffect("high.ogg"), 0U);
    mPlayer.setMusicVolume(0);
    // Volumes belong to the player, not the device, so one set without a device is kept and the
    // untouched one stays at 1.
    EXPECT_EQ(mPlayer.musicVolume(), 0);
    EXPECT_EQ(mPlayer.effectsVolume(), 1);
}

// Other threads may read the environment at any time, and ALSA's later messages may say what goes wrong in play.
TEST(AudioDeviceTest, WithoutASoundCardOpeningLeavesTheEnvironmentAndALSAsMessagesAsTheyWere) {
    // As on a machine without a sound card. The test has no other thread yet, and ALSA has read no configuration.
    const support::TemporaryFolder folder;
    // An empty configuration defines no ALSA device to open.
    setenv("ALSA_CONFIG_PATH", folder.write("no-sound-card.conf", "").c_str(), 1);
    // Limits OpenAL Soft to ALSA; another backend might still find speakers.
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    // Must be unset beforehand, so that the last check can tell whether opening left a value
    // behind.
    unsetenv("ALSOFT_LOGLEVEL");
    // ALSA's message handler is a global pointer, so comparing it afterwards shows whether it was
    // put back.
    const snd_lib_error_handler_t messages = snd_lib_error;

    EXPECT_EQ(AudioDevice::openSpeakers(), nullptr);
    EXPECT_FALSE(AudioDevice::hasSpeakers());
    EXPECT_EQ(snd_lib_error, messages) << "ALSA's messages are still held";
    EXPECT_EQ(std::getenv("ALSOFT_LOGLEVEL"), nullptr);
}

}  // namespace
}  // namespace stage
