/*
 * Launches the application on a clock the tests move themselves, steps it frame by frame, and
 * checks when start-up work runs, what holds its end back, which state follows and what gets
 * reported. Workers add themselves to the globals as they are built, register one phase when
 * asked, and write their names into a shared journal as their work begins; that journal is how the
 * tests read the order. The tests build their workers before the launch and look up the
 * initializer after it.
 */
#include "GameApplication.h"
#include "engine/globals/ApplicationManager.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/InitializationManagerComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TaxonomyUtilities.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "stage/core/Clock.h"
#include "stage/scene/Director.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace initializationPhases;
using stage::Director;
using support::Recorder;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

using Journal = std::vector<std::string>;

/// The real application, which also writes down what it hears.
class WatchedApplication : public GameApplication {
public:
    explicit WatchedApplication(Journal& journal) : mJournal(journal) {}

    bool onLaunchFinished() override {
        mJournal.push_back("launch");
        return GameApplication::onLaunchFinished();
    }
    void onWillEnterForeground() override {
        mJournal.push_back("foreground");
        GameApplication::onWillEnterForeground();
    }
    void onWillBecomeActive() override {
        mJournal.push_back("active");
        GameApplication::onWillBecomeActive();
    }

private:
    Journal& mJournal;
};

/// A manager with work in one phase.
struct Worker : BaseGlobal {
    Worker(Journal& starts, std::string name, int phase, Worker* dependency = nullptr)
        : starts(starts), name(std::move(name)), phase(phase), dependency(dependency) {
        globals().addGlobal(this);
    }

    // The dependency is read here and not in the constructor, so a test can still set it after
    // building the worker.
    void setupInitializationPhases(InitializationManagerComponent* component) override {
        if (dependency) return registerPhase(component, phase, &Worker::work, *dependency);
        registerPhase(component, phase, &Worker::work);
    }

    // The name goes down before the clock moves, so the journal shows starts, not completions.
    // Without completesAtOnce the phase stays open until the test itself calls
    // completeInitializationForPhase.
    void work() {
        starts.push_back(name);
        stage::clock::advance(duration);
        if (completesAtOnce) completeInitializationForPhase(phase);
    }

    Journal& starts;
    std::string name;
    int phase;
    Worker* dependency;
    bool completesAtOnce = true;
    std::chrono::milliseconds duration{};
};

class StartupTest : public support::GameTest {
protected:
    static constexpr int AMPLE_FRAMES = 60;

    // Dereferences the lookup at once, so it may be called only while the current state has the
    // component.
    static InitializationManagerComponent& initializer() {
        return *InitializationManagerComponent::findInCurrentState();
    }

    Journal starts;
};

TEST_F(StartupTest, AColdStartRunsThePhasesInOrderAndLandsOnTheNextState) {
    stage::lifecycle::start();
    stage::lifecycle::resume();
    Worker friends(starts, "friends", Main), login(starts, "login", Main), save(starts, "save", LoadLocalBlob),
        reporter(starts, "reporter", CrashReporting);
    // friends is built before login, and save before reporter, so the expected order cannot come
    // from the order of building: the phases put reporter and save first, and this dependency puts
    // login before friends.
    friends.dependency = &login;
    Journal callbacks;
    std::unique_ptr<stage::Application> application;
    // The callback hands out a plain pointer while the unique_ptr keeps ownership. The journal is
    // declared first, so it outlives the application that writes to it.
    stage::lifecycle::surfaceCreated(stage::View("test", {600, 1000}), [&] {
        application = std::make_unique<WatchedApplication>(callbacks);
        return application.get();
    });

    EXPECT_THAT(callbacks, ElementsAre("foreground", "active", "launch"));
    // 600 by 1000 becomes 1136 high, a scale of 1.136, and 600 * 1.136 = 681.6 shows as 682.
    EXPECT_EQ(Director::getInstance().getVisibleSize(), (stage::Size{682, 1136}));
    EXPECT_TRUE(UIUtilities::isOstraThread());
    EXPECT_EQ(states(), "initializationState");

    const Recorder finished(initializer().getPostInitializationSequenceSignal());
    const Recorder pushed(initializer().getNextStatePushedSignal());
    ASSERT_TRUE(stepUntil([&] { return finished.count() > 0; }));
    EXPECT_THAT(starts, ElementsAre("reporter", "save", "login", "friends"));

    step(5);
    EXPECT_EQ(states(), "initializationState");
    step(2);
    EXPECT_EQ(states(), "landingPageState");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(pushed.count(), 1);
}

TEST_F(StartupTest, AnImageThatIsStillLoadingHoldsTheEndBack) {
    /// Asks for the next image whenever one has loaded.
    struct Preloader : virtual Liveness {
        // Called once by hand and then after each finished load, it keeps an image in flight until
        // isLoading is cleared. The cache is emptied first so that the same path has to be loaded
        // again.
        void loadNext() {
            if (!isLoading) return;
            textures.clear();
            textures.loadAsync("res/art/whiteSquare.png");
        }
        TextureCache& textures = globals().getCacheManager().getCache<TextureCache>();
        bool isLoading = true;
    } preloader;
    Worker last(starts, "last", Main + 1);
    launch();
    preloader.textures.getFinishedLoadingImageSignal().connect<&Preloader::loadNext>(&preloader);
    preloader.loadNext();
    const Recorder finished(initializer().getPostInitializationSequenceSignal());

    ASSERT_TRUE(stepUntil([&] { return last.isFullyInitialized(); }));
    step(AMPLE_FRAMES);
    EXPECT_EQ(finished.count(), 0);

    preloader.isLoading = false;
    step(2);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(StartupTest, AManagerThatAnswersLateHoldsBackItsDependentsAndTheNextPhase) {
    Worker slow(starts, "slow", LoadLocalBlob), dependent(starts, "dependent", LoadLocalBlob, &slow),
        later(starts, "later", Main);
    // The two waits have different causes: dependent waits for slow, while later waits for the
    // whole phase and so stays back even after slow is done.
    slow.completesAtOnce = dependent.completesAtOnce = false;
    launch();

    ASSERT_TRUE(stepUntil([&] { return !starts.empty(); }));
    step(AMPLE_FRAMES);
    EXPECT_THAT(starts, ElementsAre("slow"));

    slow.completeInitializationForPhase(LoadLocalBlob);
    step(AMPLE_FRAMES);
    EXPECT_THAT(starts, ElementsAre("slow", "dependent"));

    dependent.completeInitializationForPhase(LoadLocalBlob);
    waitForState("landingPageState");
}

TEST_F(StartupTest, AFrameStartsNoMoreManagersOnceItHasSpentFiveMilliseconds) {
    Worker a(starts, "a", CrashReporting), b(starts, "b", CrashReporting), c(starts, "c", CrashReporting);
    // a spends 4 ms, below the limit, so b still starts; with its 1 ms the sum reaches 5, and c
    // has to wait for the next frame.
    a.duration = 4ms;
    b.duration = 1ms;
    launch();

    step();
    EXPECT_THAT(starts, ElementsAre("a", "b"));
    step();
    EXPECT_THAT(starts, ElementsAre("a", "b", "c"));
}

TEST_F(StartupTest, AListenerMayStillChooseAnotherNextState) {
    struct Redirect : virtual Liveness {
        void choose() { initializer().setNextStateName("states/firstLevel"); }
    } redirect;
    setContent("states/firstLevel", "{}");
    launch();
    // The signal comes before the move to the next state, so a name set by the listener still
    // counts. Connecting has to follow launch(), since the component is looked up in the current
    // state.
    initializer().getPostInitializationSequenceSignal().connect<&Redirect::choose>(&redirect);

    ASSERT_TRUE(stepUntil([this] { return states() != "initializationState"; }));
    EXPECT_EQ(states(), "firstLevel");
}

TEST_F(StartupTest, TheLifeCycleReachesTheManagersAndStopsTheAnimation) {
    launch();
    const ApplicationManager& application = globals().getApplicationManager();
    const Recorder active(application.getApplicationBecomeActiveSignal()),
        inactive(application.getApplicationBecomeInactiveSignal()),
        backgrounded(application.getApplicationBecomeBackgroundedSignal());
    const auto counts = [&] { return std::vector{inactive.count(), backgrounded.count(), active.count()}; };

    pause();
    EXPECT_THAT(counts(), ElementsAre(1, 0, 0));
    // Going to the background after a pause adds no second inactive signal. The animation returns
    // with restore(), the active signal not until resume().
    minimize();
    EXPECT_FALSE(Director::getInstance().isAnimating());
    restore();
    EXPECT_TRUE(Director::getInstance().isAnimating());
    EXPECT_THAT(counts(), ElementsAre(1, 1, 0));
    resume();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
}

TEST_F(StartupTest, ShuttingDownAtAnyMomentLeavesNothingForTheNextLaunch) {
    const std::size_t objectsBefore = stage::RefCounted::getLiveCount();
    // Shuts down before the first frame, at two points early on and after a long run.
    for (const int frames : {0, 3, 9, AMPLE_FRAMES}) {
        launch();
        step(frames);
        // The alias is set through a static function, so this checks that more than the globals is
        // reset.
        FileUtilities::setFileAlias("a.json", "b.json");
        restartHost();

        EXPECT_EQ(Globals::getIfReady(), nullptr);
        EXPECT_EQ(stage::RefCounted::getLiveCount(), objectsBefore);
        EXPECT_EQ(FileUtilities::getVariantPath("a.json"), "a.json");
    }
    boot();
}

class StartupAnalyticsTest : public support::GameTest {
protected:
    /// The given fields, joined by "/", of each waiting event whose `key` has this `value`.
    static Journal events(const char* key, const char* value, const std::vector<const char*>& fields) {
        Journal found;
        for (const Json::Value& event : globals().getTrackManager().getPendingEvents()) {
            // An event without the key gives a null value, which differs from the text, so it is
            // skipped too.
            if (event[key] != value) continue;
            Journal texts;
            // asString turns numbers into text and a missing field into an empty one, so the
            // number of slashes stays the same.
            for (const char* field : fields) texts.push_back(event[field].asString());
            found.push_back(StringUtilities::join(texts, "/"));
        }
        return found;
    }

    // While offline, events stay pending, where events() can find them.
    StartupAnalyticsTest() { setOnline(false); }
};

TEST_F(StartupAnalyticsTest, StartUpReportsTheDeviceAndHowLongItTook) {
    const std::int64_t start = TimeUtilities::getCurrentSteadyTimeInMilliseconds();
    // These 1500 ms pass before the launch and are part of the expected duration, so the reported
    // time has to count from before it.
    advanceClock(1500ms);
    launch();
    waitForState("landingPageState");
    const std::int64_t duration = TimeUtilities::getCurrentSteadyTimeInMilliseconds() - start;

    EXPECT_THAT(events("vendriEvent", "visit", {"priority"}), ElementsAre("300"));
    EXPECT_THAT(events("vendriEvent", "associate", {"attribute"}), IsSupersetOf({"device_start", "device_launch"}));
    EXPECT_THAT(events("counter", "settings", {"kingdom", "phylum"}), Contains("twitter/logged_out"));
    EXPECT_THAT(events("kingdom", "initializationPhase", {"phylum"}), Contains(HasSubstr("StateManager")));
    EXPECT_THAT(events("kingdom", "load_time", {"phylum", "class", "value", "priority"}),
                ElementsAre("load_screen/total_time/" + std::to_string(duration) + "/100"));
}

TEST_F(StartupAnalyticsTest, TheDemographicWaitsForTheCountryAndIsSentOnce) {
    const auto demographics = [] { return events("vendriEvent", "demographic", {"age"}); };
    launch();
    EXPECT_THAT(demographics(), IsEmpty());

    globals().getDeviceInfoManager().countryCodeFetchFinished(true);
    globals().getDeviceInfoManager().countryCodeFetchFinished(true);
    EXPECT_THAT(demographics(), ElementsAre("-1"));
}

TEST_F(StartupAnalyticsTest, ATaxonomyFromDataIsPaddedOrCutToEightTexts) {
    // The first text becomes the counter name, so "a/b" gives counter a and kingdom b, then empty
    // texts, except for value, which becomes 1. Of the nine texts the last is dropped, and the
    // empty taxonomy yields no counter named a. The calls precede the launch, yet their events are
    // found after it.
    for (const char* taxonomy : {"a/b", "", "a/2/3/4/5/6/7/8/9"})
        TaxonomyUtilities::trackCounterFromString(taxonomy, 3);
    launch();

    EXPECT_THAT(
        events("counter", "a", {"kingdom", "phylum", "class", "family", "genus", "value", "attribute", "priority"}),
        ElementsAre("b/////1//3", "2/3/4/5/6/7/8/3"));
}

}  // namespace
}  // namespace engine
