#include "LaunchTest.h"
#include "engine/globals/ApplicationManager.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/InitializationManagerComponent.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TaxonomyUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "stage/core/Clock.h"
#include "stage/scene/Director.h"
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

    void setupInitializationPhases(InitializationManagerComponent* component) override {
        if (dependency) return registerPhase(component, phase, &Worker::work, *dependency);
        registerPhase(component, phase, &Worker::work);
    }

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

class StartupTest : public LaunchTest {
protected:
    static constexpr int AMPLE_FRAMES = 60;

    static InitializationManagerComponent& initializer() {
        return *states().getCurrentSceneState()->getRoot()->getComponent<InitializationManagerComponent>();
    }

    Journal starts;
};

TEST_F(StartupTest, AColdStartRunsThePhasesInOrderAndLandsOnTheNextState) {
    Journal callbacks;
    stage::lifecycle::start();
    stage::lifecycle::resume();
    Worker friends(starts, "friends", Main), login(starts, "login", Main), save(starts, "save", LoadLocalBlob),
        reporter(starts, "reporter", CrashReporting);
    friends.dependency = &login;
    createSurface([&] { return new WatchedApplication(callbacks); });

    EXPECT_THAT(callbacks, ElementsAre("foreground", "active", "launch"));
    EXPECT_EQ(Director::getInstance().getVisibleSize(), (stage::Size{682, 1136}));
    EXPECT_TRUE(UIUtilities::isOstraThread());
    EXPECT_EQ(states().getStateList(), "initializationState");

    const Recorder finished(initializer().getPostInitializationSequenceSignal());
    const Recorder pushed(initializer().getNextStatePushedSignal());
    ASSERT_TRUE(runUntil([&] { return finished.count() > 0; }));
    EXPECT_THAT(starts, ElementsAre("reporter", "save", "login", "friends"));

    runFrames(5);
    EXPECT_EQ(states().getStateList(), "initializationState");
    runFrames(2);
    EXPECT_EQ(states().getStateList(), "landingPageState");
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(pushed.count(), 1);
}

TEST_F(StartupTest, AnImageThatIsStillLoadingHoldsTheEndBack) {
    /// Asks for the next image whenever one has loaded.
    struct Preloader : virtual Liveness {
        void loadNext() {
            if (!isLoading) return;
            textures.clear();
            textures.loadAsync("res/art/whiteSquare.png");
        }
        TextureCache& textures = globals().getCacheManager().getCache<TextureCache>();
        bool isLoading = true;
    } preloader;
    Worker last(starts, "last", Main + 1);
    createSurface();
    preloader.textures.getFinishedLoadingImageSignal().connect<&Preloader::loadNext>(&preloader);
    preloader.loadNext();
    const Recorder finished(initializer().getPostInitializationSequenceSignal());

    ASSERT_TRUE(runUntil([&] { return last.isFullyInitialized(); }));
    runFrames(AMPLE_FRAMES);
    EXPECT_EQ(finished.count(), 0);

    preloader.isLoading = false;
    runFrames(2);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(StartupTest, AManagerThatAnswersLateHoldsBackItsDependentsAndTheNextPhase) {
    Worker slow(starts, "slow", LoadLocalBlob), dependent(starts, "dependent", LoadLocalBlob, &slow),
        later(starts, "later", Main);
    slow.completesAtOnce = dependent.completesAtOnce = false;
    createSurface();

    ASSERT_TRUE(runUntil([&] { return !starts.empty(); }));
    runFrames(AMPLE_FRAMES);
    EXPECT_THAT(starts, ElementsAre("slow"));

    slow.completeInitializationForPhase(LoadLocalBlob);
    runFrames(AMPLE_FRAMES);
    EXPECT_THAT(starts, ElementsAre("slow", "dependent"));

    dependent.completeInitializationForPhase(LoadLocalBlob);
    EXPECT_TRUE(runUntil(hasLanded));
}

TEST_F(StartupTest, AFrameStartsNoMoreManagersOnceItHasSpentFiveMilliseconds) {
    Worker a(starts, "a", CrashReporting), b(starts, "b", CrashReporting), c(starts, "c", CrashReporting);
    a.duration = 4ms;
    b.duration = 1ms;
    createSurface();

    runFrames(1);
    EXPECT_THAT(starts, ElementsAre("a", "b"));
    runFrames(1);
    EXPECT_THAT(starts, ElementsAre("a", "b", "c"));
}

TEST_F(StartupTest, AListenerMayStillChooseAnotherNextState) {
    struct Redirect : virtual Liveness {
        void choose() { initializer().setNextStateName("states/firstLevel"); }
    } redirect;
    setResource("data/content/states/firstLevel.json", "{}");
    createSurface();
    initializer().getPostInitializationSequenceSignal().connect<&Redirect::choose>(&redirect);

    ASSERT_TRUE(runUntil([] { return states().getStateList() != "initializationState"; }));
    EXPECT_EQ(states().getStateList(), "firstLevel");
}

TEST_F(StartupTest, TheLifeCycleReachesTheManagersAndStopsTheAnimation) {
    createSurface();
    const ApplicationManager& application = globals().getApplicationManager();
    const Recorder active(application.getApplicationBecomeActiveSignal()),
        inactive(application.getApplicationBecomeInactiveSignal()),
        backgrounded(application.getApplicationBecomeBackgroundedSignal());
    const auto counts = [&] { return std::vector{inactive.count(), backgrounded.count(), active.count()}; };

    stage::lifecycle::pause();
    EXPECT_THAT(counts(), ElementsAre(1, 0, 0));
    stage::lifecycle::stop();
    EXPECT_FALSE(Director::getInstance().isAnimating());
    stage::lifecycle::start();
    EXPECT_TRUE(Director::getInstance().isAnimating());
    EXPECT_THAT(counts(), ElementsAre(1, 1, 0));
    stage::lifecycle::resume();
    EXPECT_THAT(counts(), ElementsAre(1, 1, 1));
}

TEST_F(StartupTest, ShuttingDownAtAnyMomentLeavesNothingForTheNextLaunch) {
    const std::size_t objectsBefore = stage::RefCounted::getLiveCount();
    for (const int frames : {0, 3, 9, AMPLE_FRAMES}) {
        createSurface();
        runFrames(frames);
        FileUtilities::setFileAlias("a.json", "b.json");
        delete stage::Application::getInstance();

        EXPECT_EQ(Globals::getIfReady(), nullptr);
        EXPECT_EQ(stage::RefCounted::getLiveCount(), objectsBefore);
        EXPECT_EQ(FileUtilities::getVariantPath("a.json"), "a.json");
    }
    launch();
}

class StartupAnalyticsTest : public LaunchTest {
protected:
    /// The given fields, joined by "/", of each waiting event whose `key` has this `value`.
    static Journal events(const char* key, const char* value, const std::vector<const char*>& fields) {
        Journal found;
        for (const Json::Value& event : globals().getTrackManager().getPendingEvents()) {
            if (event[key] != value) continue;
            Journal texts;
            for (const char* field : fields) texts.push_back(event[field].asString());
            found.push_back(StringUtilities::join(texts, "/"));
        }
        return found;
    }

    StartupAnalyticsTest() { setOnline(false); }
};

TEST_F(StartupAnalyticsTest, StartUpReportsTheDeviceAndHowLongItTook) {
    stage::lifecycle::resume();
    advanceClock(1500ms);
    launch();

    EXPECT_THAT(events("vendriEvent", "visit", {"priority"}), ElementsAre("300"));
    EXPECT_THAT(events("vendriEvent", "associate", {"attribute"}), IsSupersetOf({"device_start", "device_launch"}));
    EXPECT_THAT(events("counter", "settings", {"kingdom", "phylum"}), Contains("twitter/logged_out"));
    EXPECT_THAT(events("kingdom", "initializationPhase", {"phylum"}), Contains(HasSubstr("StateManager")));
    EXPECT_THAT(events("kingdom", "load_time", {"phylum", "class", "value", "priority"}),
                ElementsAre("load_screen/total_time/1500/100"));
}

TEST_F(StartupAnalyticsTest, TheDemographicWaitsForTheCountryAndIsSentOnce) {
    const auto demographics = [] { return events("vendriEvent", "demographic", {"age"}); };
    createSurface();
    stage::lifecycle::resume();
    EXPECT_THAT(demographics(), IsEmpty());

    globals().getDeviceInfoManager().countryCodeFetchFinished(true);
    globals().getDeviceInfoManager().countryCodeFetchFinished(true);
    EXPECT_THAT(demographics(), ElementsAre("-1"));
}

TEST_F(StartupAnalyticsTest, ATaxonomyFromDataIsPaddedOrCutToEightTexts) {
    for (const char* taxonomy : {"a/b", "", "a/2/3/4/5/6/7/8/9"})
        TaxonomyUtilities::trackCounterFromString(taxonomy, 3);
    createSurface();

    EXPECT_THAT(
        events("counter", "a", {"kingdom", "phylum", "class", "family", "genus", "value", "attribute", "priority"}),
        ElementsAre("b/////1//3", "2/3/4/5/6/7/8/3"));
}

}  // namespace
}  // namespace engine
