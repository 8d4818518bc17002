/*
 * Tests the engine's managers inside a booted game: its caches, its sound, and the sensing of how
 * the device is held. Each group has a fixture on top of one that boots the game, and reaches its
 * manager through the globals. Results are read where they come out: signals through recorders,
 * sound as the pitch heard from the speakers, and stored values through the caches themselves.
 */
#include <cmath>
#include <thread>

#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/AnimationCache.h"
#include "engine/globals/CacheManager/Caches/JsonCache.h"
#include "engine/globals/CacheManager/Caches/NetClientCache.h"
#include "engine/globals/CacheManager/Caches/SpriteFrameCache.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/FileUtilities.h"
#include "qpx/net/Storage.h"
#include "stage/graphics/SpriteFrame.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/Speakers.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using support::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

class ManagersTest : public support::GameTest {
protected:
    // Booting in the constructor rather than in SetUp gives the constructors of derived fixtures a
    // running game to work with.
    ManagersTest() { boot(); }
};

class CachesTest : public ManagersTest {
protected:
    static inline const std::string IMAGE = "res/art/whiteSquare.png";

    static CacheManager& caches() { return globals().getCacheManager(); }
};

TEST_F(CachesTest, APatchedVariantReplacesARecordWithoutBreakingTheOldOne) {
    const std::string key = "items/resources/energy";
    const std::string variantFile = "data/content/configData/" + key + "_Variant2.json";
    setResource("data/content/configData/" + key + ".json", R"({"SerializedInt": {"Value": 5}})");
    setResource(variantFile, R"({"SerializedInt": {"Value": 7}})");
    // The return type is spelled out because a plain lambda would return a copy, and the test
    // compares addresses and keeps an old record across reloads.
    const auto reload = [&]() -> const SerializedInt& {
        caches().clearAllCaches();
        return config<SerializedInt>(key);
    };
    EXPECT_EQ(reload().getValue(), 5);

    globals().getExperiment().overrideExperimentVariant(experiments::LIFE_RECHARGE_TIME, 2);
    const SerializedInt& old = reload();
    EXPECT_EQ(old.getValue(), 7);
    EXPECT_EQ(old.getName(), key);

    ASSERT_TRUE(FileUtilities::saveStringToWritableFile(variantFile, R"({"SerializedInt": {"Value": 9}})"));
    // Saving the file does not touch the cache: until it is cleared, the same record comes back,
    // still with 7.
    EXPECT_EQ(&config<SerializedInt>(key), &old);
    EXPECT_EQ(reload().getValue(), 9);
    // The record outlives the clearing of its cache, so code that still holds a reference to it
    // reads the old value.
    EXPECT_EQ(old.getValue(), 7);

    // Ten bytes end inside the first key, so the writable copy no longer parses. The packaged file
    // of the same variant stands in with 7, not the plain file with 5.
    std::filesystem::resize_file(FileUtilities::getWritablePathForFilename(variantFile), 10);
    EXPECT_EQ(reload().getValue(), 7);
    EXPECT_THAT(log(), testing::HasSubstr("damaged writable copy of " + variantFile));

    EXPECT_FALSE(FileUtilities::saveStringToWritableFile("../x", "x"));
    EXPECT_TRUE(hasConfig(key));
    EXPECT_FALSE(hasConfig("items/resources/nothing"));
}

TEST_F(CachesTest, ASweepDropsOnlyWhatNobodyHolds) {
    auto& documents = caches().getCache<JsonCache>();
    auto held = documents.get("configData/preferenceDefaults");
    // A second cache of the same type is refused, and the first keeps its contents.
    EXPECT_FALSE(caches().addCache<JsonCache>());

    caches().clearAllUnusedItems();
    EXPECT_EQ(documents.get("configData/preferenceDefaults"), held);
    // Until now this pointer kept the document in the cache. With it gone, the next sweep may drop
    // the document.
    held.reset();
    caches().clearAllUnusedItems();
    EXPECT_FALSE(documents.contains("configData/preferenceDefaults"));
}

TEST_F(CachesTest, EachBackgroundLoadIsAnnouncedOnceEvenWhenItFails) {
    setResource("res/damaged.png", "no picture");
    auto& textures = caches().getCache<TextureCache>();
    // The running game may have loaded the picture already, and then the requests below would be
    // turned down.
    textures.remove(IMAGE);
    const Recorder loaded(textures.getFinishedLoadingImageSignal());

    // The picture is asked for twice while it is still loading. Both requests are accepted, but
    // they share one announcement.
    for (const std::string& path : {IMAGE, IMAGE, std::string("res/damaged.png")})
        EXPECT_TRUE(textures.loadAsync(path));
    step();
    // Once the picture is loaded, there is nothing to start, so the request returns false and
    // announces nothing.
    EXPECT_FALSE(textures.loadAsync(IMAGE));
    step();

    // The first value is 1 for a picture that loaded and 0 for one that could not be read.
    EXPECT_THAT(loaded.calls(), ElementsAre(std::tuple(1u, IMAGE), std::tuple(0u, "res/damaged.png")));
}

TEST_F(CachesTest, AnAnimationEndsAtItsFirstMissingFrame) {
    setResource("res/spark.png", FileUtilities::getStringFromFile(IMAGE));
    std::string frames;
    // Number 3 is left out, so the animation must stop after 2 and never reach 4.
    for (const std::string number : {"1", "2", "4"}) {
        frames += "<key>spark_" + number +
                  ".png</key><dict><key>width</key><real>1</real><key>height</key><real>1</real></dict>";
    }
    setResource("res/spark.plist", "<plist><dict><key>frames</key><dict>" + frames + "</dict></dict></plist>");
    // Loading the sheet makes its frames known by name, which the animation is then put together
    // from.
    caches().getCache<SpriteFrameCache>().get("res/spark.plist");
    auto& animations = caches().getCache<AnimationCache>();

    const stage::FrameAnimation* spark = animations.get("spark", 10);
    ASSERT_NE(spark, nullptr);
    // Two frames at 10 a second last 0.2 seconds. Had frame 4 been taken in as well, it would be
    // 0.3.
    EXPECT_FLOAT_EQ(spark->getDuration(), 0.2f);
    EXPECT_EQ(animations.get("spark"), spark);
    EXPECT_EQ(animations.get("smoke"), nullptr);
}

TEST_F(CachesTest, AClientComesWithItsCredentialOrNotAtAll) {
    using enum NetClientCache::AuthorizationType;
    auto& clients = caches().getCache<NetClientCache>();
    const Recorder refusals(clients.getNoAuthDetectedSignal());
    const std::string appHeader = "as|" + setting("appId") + "|" + setting("appSecret");

    const auto* storage = clients.get<QPX::Net::Storage>(AppSecret);
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(storage->getHeader("Authorization"), appHeader);

    // Nobody is logged in to Facebook, so there is no token: the caller gets null, and the signal
    // reports it once.
    EXPECT_EQ(clients.get<QPX::Net::Storage>(FacebookToken), nullptr);
    EXPECT_EQ(refusals.count(), 1);
    // Clients are shared, so a refused request must not disturb the header of one that is already
    // in use.
    EXPECT_EQ(storage->getHeader("Authorization"), appHeader);
    EXPECT_EQ(clients.get<QPX::Net::Storage>(AppSecret), storage);
    // Each type asked for has a client of its own, even though a Storage could serve as a Client.
    EXPECT_NE(clients.get<QPX::Net::Client>(AppSecret), storage);

    // A kind of credential that this build does not know sends an empty header rather than another kind's.
    EXPECT_EQ(clients.get<QPX::Net::Storage>(static_cast<NetClientCache::AuthorizationType>(3)), storage);
    EXPECT_EQ(storage->getHeader("Authorization"), "");
    EXPECT_EQ(refusals.count(), 1);
}

class AudioManagerTest : public ManagersTest {
protected:
    // Far enough apart that the ranges, 370 to 430 and 970 to 1030, cannot be confused, so the
    // pitch tells which file is playing.
    static constexpr float LOW = 400, HIGH = 1000, TOLERANCE = 30;

    // Both folders get both tones, so a test can play either one as music or as an effect.
    AudioManagerTest() {
        for (const std::string& folder : {AudioManager::BGM_DIRECTORY, AudioManager::SFX_DIRECTORY}) {
            setResource(folder + "low.wav", support::toneFile(LOW, 1));
            setResource(folder + "high.wav", support::toneFile(HIGH, 1));
        }
    }

    static AudioManager& audio() { return globals().getAudioManager(); }

    support::Speakers speakers;
};

TEST_F(AudioManagerTest, AskingForTheMusicThatPlaysDoesNotRestartIt) {
    audio().setAndPlayMusic("low.wav", false);
    EXPECT_NEAR(speakers.listen(0.9f).hertz, LOW, TOLERANCE);
    audio().setAndPlayMusic("low.wav", false);
    // By now 1.1 seconds have passed, more than the one-second file lasts. A restart at 0.9 would
    // have kept it sounding until 1.9.
    speakers.listen(0.2f);
    EXPECT_TRUE(speakers.listen().isSilent());

    // After a stop the same name counts as new music and starts again.
    audio().stopMusic();
    audio().setAndPlayMusic("low.wav");
    EXPECT_NEAR(speakers.listen().hertz, LOW, TOLERANCE);
    audio().pauseAllSound();
    EXPECT_TRUE(speakers.listen().isSilent());
    audio().resumeAllSound();
    EXPECT_FALSE(speakers.listen().isSilent());
}

TEST_F(AudioManagerTest, EachPreferenceSilencesItsOwnKindOfSound) {
    audio().setAndPlayMusic("low.wav");
    audio().playSoundEffect("high.wav");

    audio().onPreferenceChanged("soundEnabled", false);
    EXPECT_NEAR(speakers.listen().hertz, LOW, TOLERANCE);
    audio().onPreferenceChanged("musicEnabled", false);
    EXPECT_TRUE(speakers.listen().isSilent());
    audio().onPreferenceChanged("soundEnabled", true);
    // The effect was only muted, not ended, so it is heard again while the music stays off.
    EXPECT_NEAR(speakers.listen().hertz, HIGH, TOLERANCE);
}

TEST_F(AudioManagerTest, AChannelThrottlesAndCutsOffItsEffects) {
    setResource("data/content/configData/audioChannels/test.json",
                R"({"AudioChannelConfigData": {"ThrottleTimeoutMilliseconds": 500, "SilenceCurrentlyPlaying": true}})");
    // Moves the clock on first, then asks for the effect, and returns the pitch that is heard
    // afterwards, whether or not the new effect was let through.
    const auto hearAfter = [this](std::chrono::milliseconds wait, const char* effect, bool force = false) {
        advanceClock(wait);
        audio().playSoundEffect(effect, "test", force);
        return speakers.listen().hertz;
    };

    EXPECT_NEAR(hearAfter(0ms, "low.wav"), LOW, TOLERANCE);
    // Exactly 500 ms is still within the timeout, so the effect is dropped and the low tone goes
    // on. One millisecond more lets it through, and it cuts the low tone off.
    EXPECT_NEAR(hearAfter(500ms, "high.wav"), LOW, TOLERANCE);
    EXPECT_NEAR(hearAfter(1ms, "high.wav"), HIGH, TOLERANCE);
    // Force gets past the timeout after only 400 ms, and starts it anew: the next effect comes 800
    // ms after the last unforced one, but 400 ms after this one, and is dropped.
    EXPECT_NEAR(hearAfter(400ms, "low.wav", true), LOW, TOLERANCE);
    EXPECT_NEAR(hearAfter(400ms, "high.wav"), LOW, TOLERANCE);
}

TEST_F(AudioManagerTest, AStatesMusicReturnsWhenItIsUncoveredAndEndsWhenItIsPopped) {
    StateManager& stack = globals().getStateManager();
    const auto push = [this](const std::string& settings) {
        pushScene(R"({"components": {"SceneStateSettingsComponent": )" + settings + "}}");
    };
    // Starts from an empty stack, so that no music of the landing page can come back when a state
    // is popped.
    stack.popAllStates();

    push(R"({"MusicName": "low.wav"})");
    push(R"({"StopMusicOnEnter": true})");
    EXPECT_EQ(audio().getMusicName(), "");
    // Uncovers the first state, whose music had been stopped by the one above it.
    stack.popState();
    EXPECT_EQ(audio().getMusicName(), "low.wav");
    stack.popState();
    EXPECT_EQ(audio().getMusicName(), "");

    // With this setting the music outlasts its state, even though no other state is left to ask
    // for it.
    push(R"({"MusicName": "high.wav", "StopMusicOnExit": false})");
    stack.popState();
    EXPECT_EQ(audio().getMusicName(), "high.wav");
}

class OrientationTest : public ManagersTest {
protected:
    static AccelerometerManager& accelerometer() { return globals().getAccelerometerManager(); }
    static stage::InputDispatcher& input() { return stage::Director::getInstance().getInput(); }

    /// Long enough for the filter to settle.
    static void hold(const stage::Acceleration& reading) {
        for (int i = 0; i < 20; ++i) input().accelerated(reading);
    }

    /// Upright, but turned by these degrees.
    static void holdTurned(float degrees) {
        // Zero degrees gives (0, -1, 0), which is upright, and 90 degrees gives (1, 0, 0), which
        // is LandscapeRight.
        hold({std::sin(stage::toRadians(degrees)), -std::cos(stage::toRadians(degrees)), 0});
    }
};

TEST_F(OrientationTest, AFullTurnPassesThroughAllFourOrientations) {
    using enum DeviceOrientation;
    const Recorder changes(accelerometer().getOrientationChangedSignal());
    accelerometer().setAccelerometerEnabled(true);

    // Lying flat, the device has no pull along either edge of its screen, so the reading says
    // nothing about a turn and must not cause a change.
    hold({0, 0, 1});
    EXPECT_THAT(changes.calls(), IsEmpty());
    // The start at 0 degrees matches the orientation already held, so only four changes are
    // announced, the last on coming back to upright.
    for (float degrees = 0; degrees <= 360; degrees += 5) holdTurned(degrees);
    EXPECT_THAT(changes.calls(), ElementsAre(LandscapeRight, PortraitUpsideDown, LandscapeLeft, Portrait));
}

TEST_F(OrientationTest, AWobbleAtTheBoundaryDoesNotFlicker) {
    accelerometer().setAccelerometerEnabled(true);
    holdTurned(48);
    EXPECT_EQ(accelerometer().getScreenRotationAngle(), 270);
    // The halfway point is 45 degrees, but the way back needs more than just crossing it: 42 keeps
    // the turned angle, and 35 gives it up.
    holdTurned(42);
    EXPECT_EQ(accelerometer().getScreenRotationAngle(), 270);
    holdTurned(35);
    EXPECT_EQ(accelerometer().getScreenRotationAngle(), 0);
}

TEST_F(OrientationTest, TheSensorRestsWhileInactiveAndComesBackOnlyIfAskedFor) {
    // The pause switches the sensor off in both rounds, while the resume brings back what was last
    // asked for, on the Java side as well.
    for (const bool isAskedFor : {true, false}) {
        accelerometer().setAccelerometerEnabled(isAskedFor);
        pause();
        EXPECT_FALSE(input().isAccelerometerEnabled());
        resume();
        EXPECT_EQ(input().isAccelerometerEnabled(), isAskedFor);
        EXPECT_EQ(support::java("com.mervo.brevark.jni.managers.OrientationManager.isEnabled"), isAskedFor);
    }
}

TEST_F(OrientationTest, JavasReportsReachBothManagersOnTheGameThread) {
    using enum DeviceOrientation;
    const Recorder screen(globals().getOrientationManager().getOrientationChangedSignal());
    const Recorder device(accelerometer().getOrientationChangedSignal());

    std::jthread([] {
        // The second 1 is no change, and 4 and -1 are not rotations, so of six reports only 1, 2
        // and 3 are announced.
        for (const int rotation : {1, 1, 4, -1, 2, 3}) OrientationManager::reportDisplayRotation(rotation);
    }).join();
    // The other thread has finished, yet nothing is heard: its reports wait for the next step,
    // which passes them on in the game's own thread.
    EXPECT_THAT(screen.calls(), IsEmpty());

    step();
    EXPECT_THAT(screen.calls(), ElementsAre(LandscapeRight, PortraitUpsideDown, LandscapeLeft));
    EXPECT_EQ(device.calls(), screen.calls());
}

}  // namespace
}  // namespace engine
