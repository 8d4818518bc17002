/*
 * Drives the stack of scene states through buttons, keys, messages and the state manager, and
 * checks which states remain and whether input is on. The string from states() lists the stack
 * from the bottom up, so "A.B" means B lies on top of A. Most requests wait for their triggers or
 * for the next step, so tests advance time between the request and the check. Input goes off while
 * a button's request waits and must come back however the request ends. The transition tests build
 * on the same fixture, with a loading state that swaps the whole stack for a new scene.
 */
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/transitions/LoadingTransitionStateParameters.h"
#include "engine/components/transitions/PushStateButtonComponent.h"
#include "engine/components/ui/DialogSpawnerComponent.h"
#include "engine/globals/CacheManager/CacheManager.h"
#include "engine/globals/CacheManager/Caches/TextureCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/dialogManager/IDialogSpawnData.h"
#include "engine/scenesCore/SceneState.h"
#include "widgets/WidgetTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A dialog source whose eligibility is set from config data: {"IsDue": true} makes it due, and
// without that member it stays false. Spawning pushes state C, so a test sees in states() whether
// it ran.
class PromptForTests : public IDialogSpawnData {
    bool isEligible() const override { return mIsDue; }
    void spawnDialog() override {
        globals().getStateManager().pushState(globals().getSceneFactory().createSceneState("C"));
    }
    bool shouldRegisterSerializedObject() const override { return false; }
    void registerSerializedMembers() override { registerMember<&PromptForTests::mIsDue>("IsDue"); }

    bool mIsDue = false;
};
REGISTER_SERIALIZED_TYPE(PromptForTests);

// Touch and keys are switched separately, so both have to be on; a request that gave back just one
// of them would fail the tests.
bool isInputOn() { return TouchComponent::isInputEnabled() && KeyboardComponent::getAllInputKeysEnable(); }

StateManager& stack() { return globals().getStateManager(); }

class NavigationTest : public support::WidgetTest {
protected:
    void SetUp() override {
        // The raw strings that hold triggers need the x delimiter, because the text Wait(0.2)"
        // contains the two characters that would end a plain raw string.
        setContent("A", R"x({"children": {"Button": {"position": [100, 100], "components": {
            "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}},
            "PushStateButtonComponent": {"StateFileName": "B", "Triggers": ["Wait(0.2)"]}}}}})x");
        setContent("B", R"({"components": {"KeyboardComponent": {"KeyCode": 6}, "PopStateButtonComponent": {}}})");
        setContent("C", "{}");
        setContent("D", "{}");
        boot();
        // Drops whatever boot left on the stack, so that every test starts from A alone.
        stack().popAllStates();
        pushState("A");
    }

    /// Pushes a state "Top" whose root has these components.
    SceneObject& pushTop(const std::string& components) {
        // Top's content is set anew on each call. The returned root stays valid as long as the
        // stack or the caller holds the state.
        setContent("Top", R"({"components": {)" + components + "}}");
        return *pushState("Top")->getRoot();
    }
};

TEST_F(NavigationTest, AButtonPushesAfterItsTriggersAndTheBackKeyReturns) {
    tap("Button");
    // The button waits 0.2 seconds: at 0.15 the push is still pending and input is off, at 0.25 B
    // is there and input is back.
    stepSeconds(0.15f);
    EXPECT_FALSE(isInputOn());
    EXPECT_EQ(states(), "A");
    stepSeconds(0.1f);
    EXPECT_TRUE(isInputOn());
    EXPECT_EQ(states(), "A.B");

    pressBack();
    step();
    EXPECT_EQ(states(), "A");
    EXPECT_TRUE(isInputOn());
}

TEST_F(NavigationTest, ButtonsIgnoreMessagesAndTapsWhileDisabled) {
    // The button components answer taps and invoke(), not the PushState and PopState messages that
    // the plain components obey. The half second at the end outlasts the 0.2 second wait, so a
    // request wrongly accepted would show up.
    get<SceneObject>("Button").sendMessage("PushState");
    componentOf<PushStateButtonComponent>("Button").setEnabled(false);
    tap("Button");
    componentOf<PushStateButtonComponent>("Button").invoke();
    pushState("B")->getRoot()->sendMessage("PopState");
    stepSeconds(0.5f);
    EXPECT_EQ(states(), "A.B");
}

TEST_F(NavigationTest, APushPopsAsManyStatesAsItIsTold) {
    // The stack holds A and the shown widget's state. Popping 1 leaves A under C; popping 9 stops
    // when the stack is empty, leaving C; and ShouldPopAllStates wins over a number of 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("NumberOfStatesToPop": 1)", "A.C"},
        {R"("NumberOfStatesToPop": 9)", "C"},
        {R"("NumberOfStatesToPop": 1, "ShouldPopAllStates": true)", "C"},
    };
    for (const auto& [members, expected] : cases) {
        stack().popAllStates();
        pushState("A");
        auto& pusher = show(std::string(R"("PushStateComponent": {"StateFileName": "D", )") + members + "}");
        // The name in the message replaces D from the data. The second message finds a request
        // already pending and is ignored, so B doesn't appear in any result.
        pusher.sendMessage("PushState", "C");
        pusher.sendMessage("PushState", "B");
        step(3);
        EXPECT_EQ(states(), expected);
        EXPECT_TRUE(isInputOn());
    }
}

TEST_F(NavigationTest, APopRemovesOnlyTheStateThatWasOnTopWhenItBegan) {
    SceneObject& top = pushTop(R"x("PopStateComponent": {"Triggers": ["Wait(0.2)"]})x");
    top.sendMessage("PopState");
    // C arrives while Top is still waiting to close. Top must then be taken from underneath C, and
    // its second PopState must not cost C its place.
    pushState("C");
    top.sendMessage("PopState");
    stepSeconds(0.3f);
    EXPECT_EQ(states(), "A.C");
    EXPECT_TRUE(isInputOn());
}

// Input comes back a step before a closed screen goes. In that step the screen takes no tap, and a second close of it
// takes nothing away, neither it again nor the screen under it.
TEST_F(NavigationTest, AScreenOnItsWayOutTakesNoTapAndClosesOnce) {
    setContent("Closing", R"x({"components": {"PopStateComponent": {}}, "children": {
        "Close": {"position": [100, 300], "components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}},
            "PopStateButtonComponent": {"Triggers": ["Wait(0.2)"]}}},
        "Pad": {"position": [300, 300], "components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}},
            "TouchTriggerComponent": {"TappedTriggers": ["Say(1)"]}}}}})x");
    const auto closing = pushState("Closing");
    support::Recorder<int> said(get<SceneObject>("Pad"), "Say");
    tap("Close");
    // The step in question starts here: input is back on, yet the closing state is still on the
    // stack, as the next check makes sure.
    ASSERT_TRUE(stepUntil(isInputOn));
    ASSERT_EQ(states(), "A.Closing");

    // Hits the middle of Pad, whose circle of radius 50 lies well clear of Close. The message
    // after it is the second request to close the same state.
    support::tapAt({300, 300});
    closing->getRoot()->sendMessage("PopState");
    stepSeconds(0.5f);
    EXPECT_EQ(said.count(), 0);
    EXPECT_EQ(states(), "A");
    EXPECT_TRUE(isInputOn());
}

// Nor does it take a key: a back key that would close it again, put another screen in its place or act at once does
// nothing, and the screen under it stays.
TEST_F(NavigationTest, AScreenOnItsWayOutTakesNoKey) {
    const struct {
        const char* back;
        const char* key;
    } keys[] = {{"closes", R"("KeyboardComponent": {"KeyCode": 6}, "PopStateButtonComponent": {})"},
                {"replaces it", R"("KeyboardComponent": {"KeyCode": 6},
                    "PushStateButtonComponent": {"StateFileName": "C", "NumberOfStatesToPop": 1})"},
                {"acts at once", R"x("KeyboardComponent": {"KeyCode": 6, "OnKeyReleaseTriggers": ["Say(1)"]})x"}};
    for (std::size_t row = 0; row < std::size(keys); ++row) {
        const auto& [back, key] = keys[row];
        SCOPED_TRACE(std::string("a back key that ") + back);
        const std::string closing = "Closing" + std::to_string(row);
        // The row's key component is spliced in as a separate child, so that it doesn't disturb
        // the Close button that starts the closing.
        setContent(closing, std::string(R"x({"components": {"PopStateComponent": {}}, "children": {
            "Close": {"position": [100, 300], "components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}},
                "PopStateButtonComponent": {"Triggers": ["Wait(0.2)"]}}},
            "Key": {"components": {)x") +
                                key + "}}}}");
        pushState(closing);
        support::Recorder<int> said(get<SceneObject>("Key"), "Say");
        tap("Close");
        ASSERT_TRUE(stepUntil(isInputOn));
        ASSERT_EQ(states(), "A." + closing);

        support::hitKey(stage::KeyCode::Back);
        stepSeconds(0.5f);
        EXPECT_EQ(said.count(), 0);
        EXPECT_EQ(states(), "A");
        EXPECT_TRUE(isInputOn());
        // Each row must start from A alone, because its expected stack begins with "A.".
        stack().popAllStates();
        pushState("A");
    }
}

// Something must always be on the screen: a close takes away neither the last state nor one that has gone, and a screen
// that stays after all is no longer leaving.
TEST_F(NavigationTest, TheLastStateStaysWhenItIsClosed) {
    const auto b = pushState("B");
    stack().closeState(b);
    // B has already gone. Closing it again must not fall through to A, which is now on top.
    stack().closeState(b);
    EXPECT_EQ(states(), "A");

    // Unlike closing, popAllStates does empty the stack, so B becomes the last state and the back
    // key has nothing to return to.
    stack().popAllStates();
    pushState("B");
    pressBack();
    step(3);
    EXPECT_EQ(states(), "B");
    EXPECT_FALSE(stack().getCurrentSceneState()->isLeaving()) << "it takes taps again";
}

TEST_F(NavigationTest, AStateThatLeavesButIsKeptDropsItsRequestAndWorksWhenItReturns) {
    tap("Button");
    auto& button = componentOf<PushStateButtonComponent>("Button");
    // Holding the popped state keeps the button alive outside the scene, so the reference above
    // stays usable. The invoke() that follows must not turn input off, since no later step in the
    // scene would carry the request out.
    const auto kept = stack().popState();
    button.invoke();
    EXPECT_TRUE(isInputOn());

    stack().pushState(kept);
    // Far longer than the 0.2 second wait: the request made before the state left must not come to
    // life again.
    stepSeconds(0.7f);
    EXPECT_EQ(states(), "A");
    tap("Button");
    stepSeconds(0.3f);
    EXPECT_EQ(states(), "A.B");
}

TEST_F(NavigationTest, ClearingTheActionsOfAWaitingButtonCancelsItsRequest) {
    tap("Button");
    // Halfway through the wait. Clearing the actions removes the wait itself, so the component has
    // to notice that and give input back.
    stepSeconds(0.1f);
    get<SceneObject>("Button").sendMessage("ClearActions");
    step();
    EXPECT_TRUE(isInputOn());
    stepSeconds(0.6f);
    EXPECT_EQ(states(), "A");

    tap("Button");
    stepSeconds(0.3f);
    EXPECT_EQ(states(), "A.B");
    EXPECT_TRUE(isInputOn());
}

TEST_F(NavigationTest, AnEarlierComponentCanAskForAPushAsTheOwnerComesBack) {
    // Being added to the scene fires a message to the push component next to it, which must
    // already be able to take the request. Popping and pushing the kept state makes the same thing
    // happen a second time.
    pushTop(R"x("LifeCycleTriggerComponent": {"AddedToSceneTriggers": ["PushState(\"C\")"]},
                "PushStateComponent": {})x");
    step(2);
    EXPECT_EQ(states(), "A.Top.C");

    stack().popState();
    const auto kept = stack().popState();
    stack().pushState(kept);
    step(2);
    EXPECT_EQ(states(), "A.Top.C");
    EXPECT_TRUE(isInputOn());
}

TEST_F(NavigationTest, ASpawnerPushesTheFirstEligibleDialogOfTheHighestPriority) {
    const auto offer = [&](const std::string& key, int priority, const std::string& file,
                           const std::string& conditions) {
        setConfig(key, R"({"DialogSpawnData": {"Priority": )" + std::to_string(priority) + R"(, "DialogFilePath": ")" +
                           file + R"(", "EligibilityConditions": [)" + conditions + "]}}");
    };
    // This entry has the highest priority, 9, but fails its condition. Of the rest, -1 beats -2,
    // and of the two at -1 the one listed first wins, so C is pushed and not D.
    offer("barred", 9, "B", R"({"OnlineConditional": {"InverseResult": true}})");
    offer("low", -2, "B", "");
    offer("first", -1, "C", "");
    offer("second", -1, "D", "");
    SceneObject& top =
        pushTop(R"("DialogSpawnerComponent": {"PossibleDialogsToSpawn": ["barred", "low", "first", "second"]})");

    top.sendMessage("TrySpawnDialog");
    EXPECT_EQ(states(), "A.Top");
    step();
    EXPECT_EQ(states(), "A.Top.C");

    top.sendMessage("SpawnDialogOnScenePopped", true);
    // The first pop takes away the dialog C; the second takes Top, the scene that holds the
    // spawner, and that one brings up the dialog above A.
    stack().popState();
    stack().popState();
    step();
    EXPECT_EQ(states(), "A.C");
}

TEST_F(NavigationTest, ADialogFollowsAPopWhenItIsDueOrForced) {
    setConfig("due", R"({"PromptForTests": {"IsDue": true}})");
    setConfig("early", R"({"PromptForTests": {}})");
    // The rows build on one another. Each shows a widget state and pops it: early isn't due and
    // leaves A, due adds C, and the last message ignores eligibility and adds a second C.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"SpawnDialogAfterScenePop", "configData/early", "A"},
        {"SpawnDialogAfterScenePop", "configData/due", "A.C"},
        {"SpawnDialogAfterScenePopIE", "configData/early", "A.C.C"},
    };
    for (const auto& [message, key, expected] : cases) {
        show(R"("SpawnDialogComponent": {})").sendMessage(message, key);
        stack().popState();
        step();
        EXPECT_EQ(states(), expected);
    }
}

class TransitionTest : public NavigationTest {
protected:
    void SetUp() override {
        setContent("Fade", R"x({"components": {
            "LoadImagesAsyncComponent": {"ImagesToLoad": ["res/art/UI/rays.png", "res/art/UI/appIcon.png"]},
            "LoadingTransitionComponent": {"TransitionInTriggers": ["Wait(0.1)"], "TransitionOutTriggers": ["Wait(0.2)"]}}})x");
        NavigationTest::SetUp();
        // Transitions therefore start from the stack A.B, and both states must be gone afterwards.
        pushState("B");
        setOnline(false);  // Keeps the analytics events on the device.
    }

    void startTransition(const std::string& file = "Fade") {
        // Created and pushed in separate calls, so that the parameters are in place before the
        // state enters the stack. They name the scene to load, C, and carry the parameters to be
        // handed on to it.
        const auto state = globals().getSceneFactory().createSceneState(file);
        state->setSceneStateParameters(std::make_shared<LoadingTransitionStateParameters>("C", mParameters));
        stack().pushState(state);
    }

    static std::vector<std::string> loggedTransitions() {
        std::vector<std::string> found;
        // Reads the events still waiting to be sent and gives each transition as "from>to", for
        // example "Fade>C".
        for (const Json::Value& event : globals().getTrackManager().getPendingEvents()) {
            if (event["phylum"] == "load_transition")
                found.push_back(event["class"].asString() + ">" + event["family"].asString());
        }
        return found;
    }

    const std::shared_ptr<ISceneStateParameters> mParameters = std::make_shared<LoadingTransitionStateParameters>();
};

TEST_F(TransitionTest, ItReplacesTheStackAndKeepsOnlyItsOwnImages) {
    auto& textures = globals().getCacheManager().getCache<TextureCache>();
    // Puts an image into the cache that the transition doesn't list, so that its removal can be
    // checked below.
    textures.get("res/art/powerUps/boat.png");
    startTransition();
    ASSERT_TRUE(stepUntil([&] { return states() == "C.Fade"; }));
    EXPECT_TRUE(get("C").isPaused());
    EXPECT_FALSE(isInputOn());

    ASSERT_TRUE(stepUntil([&] { return states() == "C"; }));
    EXPECT_FALSE(get("C").isPaused());
    EXPECT_TRUE(isInputOn());
    // C must receive the very object that was given to the transition, since the pointers are
    // compared.
    EXPECT_EQ(stack().getCurrentSceneState()->getSceneStateParameters(), mParameters);
    EXPECT_TRUE(textures.contains("res/art/UI/rays.png"));
    EXPECT_TRUE(textures.contains("res/art/UI/appIcon.png"));
    EXPECT_FALSE(textures.contains("res/art/powerUps/boat.png"));
    EXPECT_THAT(loggedTransitions(), ElementsAre("Fade>C"));
}

TEST_F(TransitionTest, DialogsThatOpenMeanwhileAreNotMistakenForIt) {
    startTransition();
    // The first D opens above Fade before the swap and goes with the old stack. The second opens
    // after it, so Fade must leave from underneath and D must stay above C.
    pushState("D");
    ASSERT_TRUE(stepUntil([&] { return states() == "C.Fade"; }));
    pushState("D");
    stepSeconds(0.3f);
    EXPECT_EQ(states(), "C.D");
    EXPECT_TRUE(isInputOn());
    EXPECT_THAT(loggedTransitions(), ElementsAre("Fade>C"));
}

TEST_F(TransitionTest, OneThatIsCutShortGivesBackTheInputAndTheScene) {
    startTransition();
    ASSERT_TRUE(stepUntil([&] { return states() == "C.Fade"; }));
    // Fade is removed before its closing wait of 0.2 seconds ends, so its normal finish doesn't
    // run, yet C must be unpaused and input restored.
    stack().popState();
    step();
    EXPECT_TRUE(isInputOn());
    EXPECT_FALSE(get("C").isPaused());
}

class ShippedTransitionTest : public TransitionTest, public testing::WithParamInterface<std::pair<int, int>> {
    void SetUp() override {
        // The size has to be set before the base SetUp, which boots the game.
        setScreenSize(GetParam().first, GetParam().second);
        TransitionTest::SetUp();
    }
};

TEST_P(ShippedTransitionTest, ItHidesTheWholeScreenWhileTheSceneChanges) {
    const stage::Size screen = stage::Director::getInstance().getVisibleSize();
    for (const std::string name : {"mapLoadingTransition", "nextMapLoadingTransition", "levelLoadingTransition"}) {
        startTransition("states/transitions/" + name);
        // The name is compared first, because in the first round there is no C to ask until the
        // swap has happened. Later rounds start from the C that the round before left.
        ASSERT_TRUE(stepUntil([&] { return states() == "C." + name && get("C").isPaused(); }));
        // Two units inside opposite corners, where a cover that is too small for the screen would
        // leave a gap.
        for (const stage::Vec2 corner : {stage::Vec2{2, 2}, {screen.width - 2, screen.height - 2}}) {
            EXPECT_GT(support::colorAt(corner).g, 100);
        }
        screenshot(name + std::to_string(GetParam().first));
        ASSERT_TRUE(stepUntil([&] { return states() == "C"; }, 1.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShippedTransitionTest, testing::Values(std::pair(640, 1136), std::pair(768, 1024)));

}  // namespace
}  // namespace engine
