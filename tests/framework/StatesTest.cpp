/*
 * Checks the stack of scene states and what depends on it: enter and exit events, names, touches,
 * registered values, dialogs and functions posted from another thread. The fixture sets up its
 * content, boots and then empties the stack, so its tests start with no state. push() creates a
 * state and connects its four signals before pushing it; takeEvents() hands over what they wrote
 * since the last call.
 */
#include <thread>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/dialogManager/DialogManager.h"
#include "engine/globals/dialogManager/DialogSpawnData.h"
#include "engine/globals/dialogManager/IDialogSpawnData.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"
#include "stage/input/Listeners.h"
#include "support/GameTest.h"
#include "support/Recorder.h"
#include "support/Stage.h"

namespace engine {
namespace {

using support::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

struct CountingSpawnData : IDialogSpawnData {
    bool isEligible() const override { return true; }
    void spawnDialog() override { ++spawns; }
    bool shouldRegisterSerializedObject() const override { return false; }

    int spawns = 0;
};
REGISTER_SERIALIZED_TYPE(CountingSpawnData);

// A registry that can be attached to a scene object, giving keys values of their own there.
struct LocalValuesComponent : SceneComponent, ValueRegistry {};
REGISTER_SERIALIZED_TYPE(LocalValuesComponent);

class StatesTest : public support::GameTest, public virtual Liveness {
protected:
    /// The states that are left are popped after this part of the fixture has gone.
    ~StatesTest() override { expire(); }

    void SetUp() override {
        setContent("states/map", "{}");
        setContent("states/level", "{}");
        setContent("states/dialog", R"({"components": {"SceneStateSettingsComponent": {"PutInPool": true}}})");
        boot();
        stack().popAllStates();
    }

    static StateManager& stack() { return globals().getStateManager(); }
    static void tapScreen() { support::tapAt({100, 100}); }

    std::shared_ptr<SceneState> push(const std::string& name) {
        const auto state = globals().getSceneFactory().createSceneState("states/" + name);
        // Connected before the push, or the first events would be lost. A connection lasts beyond
        // one signal, as the map's second enter shows, while a pooled state that is pushed again
        // is the same object and must not report twice.
        state->getOnPushedSignal().connectOnce<&StatesTest::onPushed>(this);
        state->getOnEnterSignal().connectOnce<&StatesTest::onEnter>(this);
        state->getOnExitSignal().connectOnce<&StatesTest::onExit>(this);
        state->getOnPoppedSignal().connectOnce<&StatesTest::onPopped>(this);
        stack().pushState(state);
        return state;
    }

    /// Counts the touches that reach an object of the state.
    static void countTouches(SceneState& state, int& touches) {
        auto* listener = stage::make<stage::TouchListener>();
        // The count is above zero after the increment, so the listener claims the touch. It holds
        // a reference to the counter, which must be alive whenever a touch can arrive.
        listener->onBegan = [&touches](stage::Touch*) { return ++touches > 0; };
        SceneObject* button = SceneObject::create();
        button->addListener(listener);
        state.getRoot()->addChild(button);
    }

    std::vector<std::string> takeEvents() { return std::exchange(mEvents, {}); }

private:
    void onPushed(SceneState* state) { mEvents.push_back(state->getName() + " pushed"); }
    void onEnter(SceneState* state) { mEvents.push_back(state->getName() + " enter"); }
    void onExit(SceneState* state) { mEvents.push_back(state->getName() + " exit"); }
    void onPopped(SceneState* state) { mEvents.push_back(state->getName() + " popped"); }

    std::vector<std::string> mEvents;
};

TEST_F(StatesTest, APooledDialogCoversTheMapAndSpawnsItsSuccessorOnlyOnce) {
    setConfig("offer", R"({"CountingSpawnData": {}})");
    DialogManager& dialogs = globals().getDialogManager();
    const auto offer = std::static_pointer_cast<CountingSpawnData>(dialogs.getSpawnData("configData/offer"));
    int mapTouches = 0;
    countTouches(*push("map"), mapTouches);
    const auto dialog = push("dialog");
    const Recorder<> resets(*dialog->getRoot(), "ResetForPool");
    dialogs.setupDialogToSpawnWhenScenePops(dialogs.getSpawnData("configData/offer"));

    EXPECT_THAT(takeEvents(), ElementsAre("map pushed", "map enter", "map exit", "dialog pushed", "dialog enter"));
    EXPECT_EQ(states(), "map.dialog");
    tapScreen();
    EXPECT_EQ(mapTouches, 0);

    EXPECT_EQ(stack().popState(), dialog);
    EXPECT_THAT(takeEvents(), ElementsAre("dialog exit", "dialog popped", "map enter"));
    // The successor does not open within the pop but in the next frame.
    EXPECT_EQ(offer->spawns, 0);
    step();
    EXPECT_EQ(offer->spawns, 1);
    // Later than a double tap, whose second tap the map, covered at the first, would not hear.
    skip(std::chrono::milliseconds(600));
    tapScreen();
    EXPECT_EQ(mapTouches, 1);

    // The pool gives back the same object, which was reset once on the way. The request to spawn
    // was used up by the first pop, so the second spawns nothing.
    EXPECT_EQ(push("dialog"), dialog);
    EXPECT_EQ(resets.count(), 1);
    stack().popState();
    step();
    EXPECT_EQ(offer->spawns, 1);
}

TEST_F(StatesTest, RemovingFromBelowLeavesTheTopAloneAndPoppingAllEntersEachUncoveredState) {
    push("map");
    const auto level = push("level");
    push("dialog");
    takeEvents();

    stack().removeState(level);
    EXPECT_THAT(takeEvents(), ElementsAre("level exit", "level popped"));
    EXPECT_FALSE(level->getRoot()->isRunning());

    stack().removeState(level);
    stack().removeState(nullptr);
    EXPECT_THAT(takeEvents(), IsEmpty());

    // The map becomes the top state for a moment when the dialog goes, so it is entered before it
    // is left in its turn.
    stack().popAllStates();
    EXPECT_THAT(takeEvents(), ElementsAre("dialog exit", "dialog popped", "map enter", "map exit", "map popped"));
    EXPECT_EQ(stack().popState(), nullptr);
}

TEST_F(StatesTest, AStateIsStillPooledWhenAListenerRemovesStatesDuringItsPop) {
    struct Remover : virtual Liveness {
        void removeBoth() {
            // The dialog is already on its way out, so asking again must not pop it twice. The
            // level is then removed inside that pop, which puts its two events between the
            // dialog's.
            stack().removeState(stack().getPoppingState());
            stack().removeState(other);
        }
        std::shared_ptr<IState> other;
    } remover;
    remover.other = push("level");
    const auto dialog = push("dialog");
    dialog->getOnExitSignal().connect<&Remover::removeBoth>(&remover);
    takeEvents();

    stack().popState();

    EXPECT_THAT(takeEvents(), ElementsAre("dialog exit", "level exit", "level popped", "dialog popped"));
    EXPECT_EQ(globals().getSceneFactory().createSceneState("states/dialog"), dialog);
}

TEST_F(StatesTest, NamesFollowTheStackAndItsOverrides) {
    // Joins five fields: root, previous, current, the list without the current state, and the full
    // list. An empty stack leaves just the four bars; with one state the previous name and the
    // shorter list are empty.
    const auto names = [] {
        return stack().getRootStateName() + "|" +
               globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(
                   nullptr,
                   "[StateManager::getPreviousStateName]|[StateManager::getCurrentStateName]|"
                   "[StateManager::getStateListExcludeCurrent]|[StateManager::getStateList]");
    };
    EXPECT_EQ(names(), "||||");
    push("map");
    EXPECT_EQ(names(), "map||map||map");
    const auto level = push("level");
    push("dialog");
    level->setOverrideName("paris");
    EXPECT_EQ(names(), "map|paris|dialog|map.paris|map.paris.dialog");
}

TEST_F(StatesTest, AnotherThreadAlwaysReadsAWholeList) {
    push("map");
    // The map is pushed before the thread starts, so an empty list is no valid answer. Leaving the
    // scope asks the thread to stop and joins it, before the fixture takes the states down.
    std::jthread java([&manager = stack()](const std::stop_token& stop) {
        while (!stop.stop_requested()) ASSERT_THAT(manager.getStateList(), testing::AnyOf("map", "map.dialog"));
    });
    for (int i = 0; i < 300; ++i) {
        push("dialog");
        stack().popState();
    }
}

TEST_F(StatesTest, SettingsNameTheStateLoadItsObjectsAndLetTouchesThrough) {
    setContent("states/hud", R"({"components": {"SceneStateSettingsComponent": {
        "SwallowTouches": false, "StateNameOverride": "overlay", "ObjectsToLoad": ["states/map", "states/level"]}}})");
    int mapTouches = 0;
    const auto map = push("map");
    countTouches(*map, mapTouches);
    const auto hud = push("hud");

    // A dialog without this setting keeps such a tap from the map; here SwallowTouches is false,
    // so it passes.
    tapScreen();
    EXPECT_EQ(mapTouches, 1);
    EXPECT_EQ(states(), "map.overlay");
    const auto& children = hud->getRoot()->getChildren();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1]->getName(), "states/level");
    EXPECT_TRUE(UIUtilities::isSceneObjectInCurrentState(static_cast<SceneObject*>(children[0].get())));
    // The map is still on the stack, but the hud is the current state.
    EXPECT_FALSE(UIUtilities::isSceneObjectInCurrentState(map->getRoot()));
}

TEST_F(StatesTest, TheNearestRegistryGivesAKeyItsValue) {
    SceneObject* root = push("map")->getRoot();
    SceneObject* label = SceneObject::create();
    root->addChild(label);
    GlobalValueRegistry& global = globals().getGlobalValueRegistry();
    const auto provide = [](ValueRegistry& registry, const std::string& key, const std::string& value) {
        registry.registerValue<std::string>(key, [value] { return value; });
    };
    // The lookup climbs from the label to the root and ends at the global registry. The label has
    // a, the root a and b, the global one a, b and c, so these keys are answered at three
    // different levels.
    auto& ofRoot = *root->addComponent<LocalValuesComponent>();
    provide(*label->addComponent<LocalValuesComponent>(), "a", "label");
    for (const char* key : {"a", "b"}) provide(ofRoot, key, "root");
    for (const char* key : {"a", "b", "c"}) provide(global, key, "global");
    // A value may contain keys, which are looked up from the same starting object: both becomes
    // label+-1. The function for n runs at each use, so the next [n] gives -2. The bracket left
    // over at the end stays as text.
    provide(global, "both", "[a]+[n]");
    int calls = 0;
    global.registerValue<int>("n", [&calls] { return --calls; });

    EXPECT_EQ(global.replaceFunctionsWithRegisteredValues(label, "[a] [b] [c] [both] [n]]"),
              "label root global label+-1 -2]");
    EXPECT_EQ(global.replaceFunctionsWithRegisteredValues(nullptr, "[a]"), "global");
    ofRoot.unregisterValue("b");
    EXPECT_EQ(global.replaceFunctionsWithRegisteredValues(label, "[b]"), "global");
}

TEST_F(StatesTest, ADialogsGlobalValueMayPassToOneThatOpensInTheFrameItCloses) {
    const std::string key = "TweetButtonComponent::getLastMessage";
    setContent("states/tweet", R"({"components": {"TweetButtonComponent": {}}})");
    push("tweet");
    stack().popState();
    // Both dialogs provide the same key within one frame. The departure of the first must not take
    // away the value of the second, which is checked after the step.
    push("tweet");
    step();
    EXPECT_TRUE(globals().getGlobalValueRegistry().hasValueForKey(key));

    stack().popState();
    step();
    EXPECT_FALSE(globals().getGlobalValueRegistry().hasValueForKey(key));
}

TEST(ValueRegistryTest, BadKeysAreFatalAndNamed) {
    GlobalValueRegistry registry;
    registry.registerValue<std::string>("loop", [] { return "again [loop]"; });

    // A death test runs its statement in a child process, so the registry here stays usable for
    // the next one.
    EXPECT_DEATH(registry.replaceFunctionsWithRegisteredValues(nullptr, "[loop]"), "without end at the key: loop");
    EXPECT_DEATH(registry.replaceFunctionsWithRegisteredValues(nullptr, "[what]"), "for the function keywhat");
    EXPECT_DEATH(registry.replaceFunctionsWithRegisteredValues(nullptr, "a [b"), "but not ended with");
    EXPECT_DEATH(registry.registerValue<int>("loop", [] { return 1; }), "already mapped to the key: loop");
}

TEST_F(StatesTest, DataDecidesWhetherADialogIsEligible) {
    push("map");
    push("level");
    const std::string inLevel = R"({"CurrentStateConditional": {"CurrentStateName": "level"}})";
    const std::string inMap = R"({"CurrentStateConditional": {"CurrentStateName": "map"}})";
    // With the level on top of the map, inLevel holds and inMap does not. The list needs all its
    // conditions, so one failing entry refuses the dialog. An empty And holds, an empty Or does
    // not. InverseResult flips the outcome, so the base conditional, false by itself, becomes
    // true. CheckPreviousState compares with the state below, here the map.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {inLevel, true},
        {inLevel + "," + inMap, false},
        {R"({"CurrentStateConditional": {"CurrentStateName": "map", "CheckPreviousState": true}})", true},
        {R"({"OnlineConditional": {}})", true},
        {R"({"AndConditional": {}})", true},
        {R"({"AndConditional": {"InverseResult": true}})", false},
        {R"({"AndConditional": {"Conditions": [)" + inLevel + "," + inMap + "]}}", false},
        {R"({"OrConditional": {}})", false},
        {R"({"OrConditional": {"Conditions": [)" + inMap + "," + inLevel + "]}}", true},
        {R"({"OrConditional": {"Conditions": [{"BaseSerializedConditional": {"InverseResult": true}}]}})", true},
    };
    for (const auto& [conditions, isEligible] : cases) {
        DialogSpawnData candidate;
        candidate.assignSerializedMembers(support::parseJson(R"({"EligibilityConditions": [)" + conditions + "]}"));
        EXPECT_EQ(candidate.isEligibleToSpawn(), isEligible) << conditions;
    }
}

TEST_F(StatesTest, APostedFunctionRunsInTheNextFrameUnlessItsOwnerHasGone) {
    std::vector<std::string> ran;
    const auto map = push("map");
    auto level = push("level");
    std::jthread([&] {
        EXPECT_FALSE(UIUtilities::isOstraThread());
        UIUtilities::runOnUiThread(level.get(), [&] { ran.push_back("level"); });
        UIUtilities::runOnUiThread(map.get(), [&] { ran.push_back("map"); });
    }).join();
    // Moving the pointer gives up the test's own reference; holding it would keep the level alive,
    // and its function with it.
    stack().removeState(std::move(level));
    EXPECT_THAT(ran, IsEmpty());

    step();
    EXPECT_THAT(ran, ElementsAre("map"));
}

TEST_F(StatesTest, NodesAreMeasuredInTheWorld) {
    auto *parent = stage::make<stage::Node>(), *node = stage::make<stage::Node>(), *child = stage::make<stage::Node>();
    parent->addChild(node);
    node->addChild(child);
    parent->setScale(2);
    node->setPosition(250, 400);
    node->setContentSize({10, 10});
    child->setPosition(-5, 20);

    // The scale of 2 puts the node at (500, 800), 20 by 20 in size, and the child, a mere point,
    // at (490, 840). The box around both runs from 490 to 520 and from 800 to 840. With true the
    // size stays and the position becomes the centre: 490 + 15 = 505, 800 + 20 = 820.
    EXPECT_EQ(UIUtilities::getBounds(node, false), (stage::Rect{{490, 800}, {30, 40}}));
    EXPECT_EQ(UIUtilities::getBounds(node, true), (stage::Rect{{505, 820}, {30, 40}}));
    EXPECT_TRUE(UIUtilities::isNodeOnScreen(node));
    // 569 * 2 = 1138 puts the node's lower edge above the screen.
    node->setPositionY(569);
    EXPECT_FALSE(UIUtilities::isNodeOnScreen(node));
}

}  // namespace
}  // namespace engine
