/*
 * Puts a booted game through what a device does to it: losing and regaining the window, quitting
 * and relaunching, turning, and waiting for the network. A listener on the application's three
 * signals writes down what it hears, in order, and the tests compare that list with the expected
 * one.
 */
#include "engine/components/touch/TouchComponent.h"
#include "engine/componentsCore/SceneObject.h"
#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "stage/graphics/Image.h"
#include "stage/http/HttpClient.h"
#include "stage/scene/Director.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

using namespace support;
using engine::globals;
using stage::Director;
using testing::ElementsAre;

namespace {

class LifeCycleTest : public GameTest {
protected:
    struct Listener : virtual engine::Liveness {
        void onActive() { heard.push_back("active"); }
        void onInactive() { heard.push_back("inactive"); }
        void onBackgrounded() {
            heard.push_back("background");
            // Work posted this late must still run, though frames are about to stop. The entry
            // "posted" proves that it did.
            Director::getInstance().getScheduler().post([this] { heard.push_back("posted"); });
        }

        std::vector<std::string> heard;
    };

    LifeCycleTest() {
        // The signals belong to the running game, so it must be booted before anything can connect
        // to them.
        boot();
        auto& application = globals().getApplicationManager();
        application.getApplicationBecomeActiveSignal().connect<&Listener::onActive>(&listener);
        application.getApplicationBecomeInactiveSignal().connect<&Listener::onInactive>(&listener);
        application.getApplicationBecomeBackgroundedSignal().connect<&Listener::onBackgrounded>(&listener);
    }

    // The listener hears of the shutdown, so it must still be there.
    ~LifeCycleTest() override { restartHost(); }

    // Destroyed before the base class's destructor runs, which is why the shutdown has to happen
    // in this class's own destructor.
    Listener listener;
};

TEST_F(LifeCycleTest, WindowEventsInAnyOrderGiveAPhonesSequence) {
    // The game is already active, so this adds no entry, and the pause after the minimize repeats
    // none.
    resume();
    minimize();
    pause();
    EXPECT_THAT(listener.heard, ElementsAre("inactive", "background", "posted"));
    EXPECT_FALSE(Director::getInstance().isAnimating());

    listener.heard.clear();
    // Restoring the window starts the frames again, but the game hears that it is active only from
    // the resume.
    restore();
    EXPECT_TRUE(Director::getInstance().isAnimating());
    EXPECT_THAT(listener.heard, ElementsAre());
    resume();
    EXPECT_THAT(listener.heard, ElementsAre("active"));
}

TEST_F(LifeCycleTest, TheGameSendingItselfToTheBackgroundEndsItAsAWindowCloseDoes) {
    java("com.mervo.brevark.BrevarkApplication.backgroundApplication");
    EXPECT_TRUE(isCloseRequested());
    step();
    EXPECT_FALSE(isInBackground()) << "the launcher's shutdown takes it there, once the frame is over";
}

TEST_F(LifeCycleTest, QuittingFinishesPostedWorkAndTheNextLaunchStartsAfresh) {
    const std::string firstScreen = states();
    pushScene(R"({"children": {"Dialog": {"children": {"Ok": {}}}}})");
    EXPECT_TRUE(isShown("Dialog/Ok"));

    setScreenSize(768, 1024);
    restart();
    // The shutdown inside the restart sends the whole sequence, posted work included, before the
    // old game is gone.
    EXPECT_THAT(listener.heard, ElementsAre("inactive", "background", "posted"));
    EXPECT_EQ(states(), firstScreen);
    EXPECT_FALSE(isShown("Dialog/Ok"));
    // The visible height is 1136 and the width follows the screen's shape: 1136 * 768 / 1024 =
    // 852. The captured picture keeps the real 768.
    EXPECT_EQ(Director::getInstance().getVisibleSize(), (stage::Size{852, 1136}));
    EXPECT_EQ(capture().width, 768);
}

TEST_F(LifeCycleTest, ATurnedDeviceIsReportedWhileTheGameListensAndStillTakesTaps) {
    auto& sensor = globals().getAccelerometerManager();
    turn(1);
    EXPECT_EQ(sensor.getOrientation(), engine::DeviceOrientation::Portrait) << "the screen stays upright";
    sensor.setAccelerometerEnabled(true);
    step();
    // The same turn as before, which now counts because the sensor is on.
    turn(1);
    EXPECT_EQ(sensor.getOrientation(), engine::DeviceOrientation::LandscapeRight);

    pushScene(R"({"children": {"Button": {"position": [100, 900], "components": {
        "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 20}}}}}}})");
    Recorder taps(get<engine::SceneObject>("Button").getComponent<engine::TouchComponent>()->getTappedSignal());
    tap("Button");
    EXPECT_EQ(taps.count(), 1);
}

TEST_F(LifeCycleTest, FramesWaitForAnswersUnlessTheyAreHeld) {
    int answers = 0;
    const auto download = [&] {
        stage::HttpClient::instance().get(setting("restUrl") + "/location/ip?address=1", [&](auto&) { ++answers; });
    };
    server.fail("address=1", Fault::Slow, 1);
    download();
    // A single frame is enough, as it waits for the slow answer.
    step();
    EXPECT_EQ(answers, 1);

    server.fail("address=1", Fault::Held);
    download();
    // A held request does not stop the frames: a whole second of them passes without the answer,
    // which comes in the first step after the server heals.
    stepSeconds(1);
    EXPECT_EQ(answers, 1);
    server.heal();
    step();
    EXPECT_EQ(answers, 2);
}

}  // namespace
