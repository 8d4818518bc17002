#include "engine/components/fsm/QueuedFSMComponent.h"
#include "engine/components/messages/triggers/GeneralTriggerComponent.h"
#include "engine/components/rendering/LabelComponent.h"
#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/poolManager/PoolManager.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/scenesCore/SceneState.h"
#include "support/GameTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> gEvents;

/// Notes each turn of its life.
struct ProbeComponent : SceneComponent {
    ~ProbeComponent() override { gEvents.push_back("destroyed"); }

    void onRegisterSerializedMembers() override {
        registerMember<&ProbeComponent::a>("A");
        registerMember<&ProbeComponent::b>("B");
        registerMember<&ProbeComponent::peer>("Peer");
    }
    void onInitialize() override {
        gEvents.push_back("initialize");
        registerMessage<&ProbeComponent::leave>("Leave");
    }
    void onEnabled() override { gEvents.push_back("enabled"); }
    void onDisabled() override { gEvents.push_back("disabled"); }
    void onAddedToScene() override { gEvents.push_back("added"); }
    void onRemovedFromScene() override { gEvents.push_back("removed"); }
    void leave() {
        getOwner()->removeComponent<ProbeComponent>();
        ++a;
    }

    int a = 0;
    int b = 0;
    ProbeComponent* peer = nullptr;
};

/// Adds a probe to its owner from inside the owner's initialization.
struct ProbeAdderComponent : SceneComponent {
    void onInitialize() override { getOwner()->addComponent<ProbeComponent>(); }
};

REGISTER_SERIALIZED_TYPE(ProbeComponent);
REGISTER_SERIALIZED_TYPE(ProbeAdderComponent);

class SceneObjectTest : public support::GameTest {
protected:
    void SetUp() override {
        boot();
        root = pushScene("{}")->getRoot();
        gEvents.clear();
    }

    static SceneObject* build(std::string_view json) {
        return factory().createSceneObjectFromJson(support::parseJson(json));
    }
    static SceneFactory& factory() { return globals().getSceneFactory(); }
    static std::vector<std::string> events() { return std::exchange(gEvents, {}); }

    SceneObject* add(SceneObject* object) {
        root->addChild(object);
        return object;
    }
    SceneObject& object(std::string_view name) { return get<SceneObject>(name); }

    SceneObject* root = nullptr;
};

using SceneFactoryTest = SceneObjectTest;
using SceneFactoryDeathTest = SceneObjectTest;
using PoolTest = SceneObjectTest;
using TriggerTest = SceneObjectTest;
using ForwardingTest = SceneObjectTest;

TEST_F(SceneObjectTest, AComponentHearsEachTurnOfItsLifeOnce) {
    SceneObject* const probe = build(R"({"components": {"ProbeComponent": {"IsEnabled": false}}})");
    EXPECT_THAT(events(), ElementsAre("initialize"));

    add(probe);
    probe->sendMessage("SetComponentEnabled", "ProbeComponent", true);
    probe->sendMessage("SetComponentEnabled", "ProbeComponent", true);
    EXPECT_THAT(events(), ElementsAre("added", "enabled"));

    Recorder updates(probe->getUpdateSignal());
    step(2);
    EXPECT_EQ(updates.count(), 2);

    probe->sendMessage("RemoveSelf");
    EXPECT_THAT(events(), IsEmpty());
    step();
    EXPECT_THAT(events(), ElementsAre("removed", "disabled", "destroyed"));
}

TEST_F(SceneObjectTest, AnObjectThatItsChildRemovesOnTheWayInIsNeverAnnouncedAsAdded) {
    SceneObject* const parent = build(R"x({"components": {"ProbeComponent": {}}, "children": {"Child": {"components": {
        "LifeCycleTriggerComponent": {"Target": "root", "AddedToSceneTriggers": ["PutInPool(\"spare\")"]}}}}})x");

    add(parent);
    EXPECT_FALSE(parent->isInScene());
    EXPECT_THAT(events(), ElementsAre("initialize", "enabled", "removed"));
}

TEST_F(SceneObjectTest, ComponentsMayComeAndGoWhileTheirOwnerRuns) {
    SceneObject* const owner = add(build(R"({"components": {"ProbeAdderComponent": {}}})"));
    EXPECT_THAT(events(), ElementsAre("initialize", "enabled", "added"));
    EXPECT_EQ(owner->addComponent<ProbeComponent>(), nullptr);
    EXPECT_THAT(events(), ElementsAre("destroyed"));

    owner->sendMessage("Leave");
    EXPECT_EQ(owner->getComponent<ProbeComponent>(), nullptr);
    owner->addComponent<ProbeComponent>();
    step();
    EXPECT_THAT(events(), ElementsAre("disabled", "initialize", "enabled", "added", "destroyed"));
    EXPECT_EQ(owner->getComponent<SceneComponent>(), nullptr);
    EXPECT_NE(owner->getComponentDynamic<SceneComponent>(), nullptr);
}

TEST_F(SceneFactoryTest, ABaseFillsInWhatTheDerivingFileLeavesOpen) {
    setContent("base", R"({"position": [10, 20], "rotation": 5, "visible": false,
        "components": {"ProbeComponent": {"A": 1, "B": 2}},
        "children": {"Merged": {"enableChildInheritance": true, "components": {"ProbeComponent": {"B": 3}}},
                     "Twin": {}}})");
    const SceneObject* const derived =
        add(build(R"({"base": "base", "position": [0, 0], "rotation": 90, "visible": true,
        "components": {"ProbeComponent": {"A": 7}},
        "children": {"Merged": {"enableChildInheritance": true, "components": {"ProbeComponent": {"A": 8}}},
                     "Twin": {}}})"));

    EXPECT_EQ(derived->getPosition(), (stage::Vec2{10, 20}));
    EXPECT_EQ(derived->getRotation(), 90);
    EXPECT_FALSE(derived->isVisible());
    EXPECT_EQ(derived->getChildren().size(), 3u);
    const auto membersOf = [](const SceneObject& owner) {
        return std::pair(owner.getComponent<ProbeComponent>()->a, owner.getComponent<ProbeComponent>()->b);
    };
    EXPECT_EQ(membersOf(*derived), std::pair(7, 2));
    EXPECT_EQ(membersOf(object("Merged")), std::pair(8, 3));
}

TEST_F(SceneFactoryTest, EachMemberComesFromTheNearestFileOfAChildsBaseChain) {
    setContent("grandbase", R"({"components": {"ProbeComponent": {"A": 1, "B": 1}}})");
    setContent("middle", R"({"base": "grandbase", "components": {"ProbeComponent": {"B": 2}}})");
    add(build(R"({"children": {"Child": {"base": "middle", "components": {"ProbeComponent": {"A": 3}}}}})"));

    const ProbeComponent* const child = object("Child").getComponent<ProbeComponent>();
    EXPECT_EQ(std::pair(child->a, child->b), std::pair(3, 2));
}

TEST_F(SceneFactoryTest, NamesResolveInBothDirectionsButOnlyWithinTheirFile) {
    setContent("stranger", R"({"components": {"ProbeComponent": {"Peer": "First"}}})");
    add(build(R"({"children": {"First": {"components": {"ProbeComponent": {"Peer": "Second"}}},
                               "Second": {"components": {"ProbeComponent": {"Peer": "First"}}},
                               "Third": {"base": "stranger"}}})"));
    const auto probeOf = [&](const char* name) { return object(name).getComponent<ProbeComponent>(); };
    EXPECT_EQ(probeOf("First")->peer, probeOf("Second"));
    EXPECT_EQ(probeOf("Second")->peer, probeOf("First"));
    EXPECT_EQ(probeOf("Third")->peer, nullptr);
}

TEST_F(SceneFactoryTest, AStateIgnoresTheZOrderOfItsRoot) {
    EXPECT_EQ(pushScene(R"({"zorder": 4})")->getRoot()->getZOrder(), 0);
}

TEST_F(SceneFactoryDeathTest, BadContentIsFatalAndNamed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setContent("twice", R"({"children": {"A": {"children": {"A": {}}}}})");
    setContent("record", R"({"components": {"SerializedInt": {}}})");
    setContent("two", R"({"SerializedInt": {}, "SerializedBool": {}})");
    EXPECT_DEATH(factory().createSceneObject("twice"), "While reading twice.*A must be a unique name");
    EXPECT_DEATH(factory().createSceneObject("record"), "SerializedInt is not a component");
    EXPECT_DEATH(globals().getSerializedFactory().createSerializedObject("two"), "it's only member: two");
}

TEST_F(PoolTest, ObjectsComeBackResetLastInFirstOut) {
    setContent("piece", R"x({"components": {"ResetForPoolTriggerComponent": {"ResetForPoolTriggers": ["Undo()"]}}})x");
    SceneObject* const first = add(factory().createSceneObject("piece"));
    SceneObject* const second = add(factory().createSceneObject("piece"));
    Recorder<> undone(*first, "Undo");

    first->sendMessage("PutInPool");
    step();
    second->putInPool("piece");
    second->putInPool("piece");
    EXPECT_EQ(undone.count(), 1);
    EXPECT_THAT(root->getChildren(), IsEmpty());
    EXPECT_EQ(factory().createSceneObject("piece"), second);
    EXPECT_EQ(factory().createSceneObject("piece"), first);
}

TEST_F(PoolTest, AFullPoolLetsAnObjectGoOnlyAtTheEndOfTheFrame) {
    setContent("piece", "{}");
    auto& pool = globals().getPoolManager().getPool<SceneObjectPool>("piece");
    while (pool.put(build("{}"))) {
    }
    EXPECT_EQ(pool.getSize(), 60u);

    const WeakPtr<SceneObject> extra = add(build("{}"));
    step();
    extra->sendMessage("PutInPool", "piece");
    EXPECT_TRUE(extra);
    step();
    EXPECT_FALSE(extra);

    globals().getPoolManager().clearPool<SceneObjectPool>("piece");
    EXPECT_TRUE(pool.isEmpty());
    EXPECT_TRUE(pool.fetch());
    EXPECT_FALSE(globals().getPoolManager().getPool<SceneObjectPool>("missing").fetch());
}

TEST_F(PoolTest, AllocatedObjectsWaitUnresetUntilFetchedAndOnlyUpToCapacity) {
    setContent("piece", R"x({"components": {"LabelComponent": {"Text": "new"},
        "ResetForPoolTriggerComponent": {"ResetForPoolTriggers": ["SetString(\"reset\", false)"]}}})x");
    auto& pool = globals().getPoolManager().getPool<SceneObjectPool>("piece");
    const auto textOf = [](const SceneObject& object) { return object.getComponent<LabelComponent>()->getString(); };

    ASSERT_TRUE(pool.allocate());
    const stage::Ref<SceneObject> allocated = pool.fetch();
    ASSERT_TRUE(allocated);
    EXPECT_TRUE(pool.isEmpty());
    EXPECT_EQ(textOf(*allocated), "new");
    ASSERT_TRUE(pool.put(allocated));
    EXPECT_EQ(textOf(*pool.fetch()), "reset");

    int allocations = 0;
    while (pool.allocate()) ++allocations;
    EXPECT_EQ(allocations, SceneObjectPool::CAPACITY);
    EXPECT_FALSE(globals().getPoolManager().getPool<SceneObjectPool>("missing").allocate());
}

TEST_F(TriggerTest, AListWaitsAndDiesWithItsComponent) {
    setContent("base", "{}");
    add(build(R"x({"base": "base", "children": {
        "Caller": {"components": {"GeneralTriggerComponent": {
            "Target": "Sibling", "GeneralTriggers": ["A()", "Wait(0.5)", "B(2, \"x\")", "Wait(1)"]}}},
        "Sibling": {}}})x"));
    auto* const caller = object("Caller").getComponent<GeneralTriggerComponent>();
    Recorder<> a(object("Sibling"), "A");
    Recorder<int, std::string> b(object("Sibling"), "B");
    Recorder finished(caller->getTriggersFinishedSignal());

    object("Caller").sendMessage("TriggerMessages");
    stepSeconds(0.45f);
    EXPECT_EQ(std::tuple(a.count(), b.count(), finished.count()), std::tuple(1, 0, 0));
    stepSeconds(0.1f);
    EXPECT_THAT(b.calls(), ElementsAre(std::tuple(2, "x")));
    EXPECT_EQ(finished.count(), 1);

    object("Sibling").sendMessage("TriggerMessages");
    object("Caller").removeComponent(caller);
    stepSeconds(1.0f);
    object("Sibling").sendMessage("TriggerMessages");
    EXPECT_EQ(std::tuple(a.count(), b.count(), finished.count()), std::tuple(2, 1, 1));
}

TEST_F(TriggerTest, AnObjectThatGoesDuringAPauseSendsNothingMore) {
    add(build(R"x({"children": {"Sibling": {}, "Caller": {"components": {"GeneralTriggerComponent": {
        "Target": "Sibling", "GeneralTriggers": ["Say(1)", "Wait(0.5)", "Say(2)"]}}}}})x"));
    Recorder<int> said(object("Sibling"), "Say");
    object("Caller").sendMessage("TriggerMessages");

    object("Caller").removeFromParent(stage::Cleanup::No);
    stepSeconds(1.0f);
    object("Sibling").sendMessage("TriggerMessages");
    EXPECT_THAT(said.calls(), ElementsAre(1));
}

TEST_F(TriggerTest, AnotherListsWaitDoesNotPauseAWaitingList) {
    SceneObject* const owner = add(build(R"x({"components": {
        "GeneralTriggerComponent": {"GeneralTriggers": ["Wait(0.1)", "Say(1)", "Say(2)"]},
        "GeneralTriggersMapComponent": {"TriggersMap": {
            "Slow": {"SerializedMessageTriggers": {"Triggers": ["Say(0)", "Wait(9.0)"]}}}}}})x"));
    Recorder<int> said(*owner, "Say");
    owner->sendMessage("TriggerMessages");
    owner->sendMessage("TriggerMessages", "Slow");
    stepSeconds(0.2f);
    EXPECT_THAT(said.calls(), ElementsAre(0, 1, 2));
}

TEST_F(TriggerTest, AnImmediateListRepeatsAtEachEntryUnlessToldNotTo) {
    for (const bool repeats : {true, false}) {
        Json::Value json =
            support::parseJson(R"x({"components": {"ImmediateTriggerComponent": {"Triggers": ["Go()"]}}})x");
        json["components"]["ImmediateTriggerComponent"]["CanTriggerRepeat"] = repeats;
        SceneObject* const owner = add(factory().createSceneObjectFromJson(json));
        Recorder<> go(*owner, "Go");
        step();
        owner->removeFromParent();
        add(owner);
        step();
        EXPECT_EQ(go.count(), repeats ? 2 : 1);
    }
}

TEST_F(TriggerTest, LifeCycleListsFollowTheComponentAndItsState) {
    Json::Value json;
    for (const std::string event : {"AddedToScene", "RemovedFromScene", "Enabled", "Disabled", "SceneEnter",
                                    "SceneExit", "ScenePushed", "ScenePopped"}) {
        json["components"]["LifeCycleTriggerComponent"][event + "Triggers"].append("Say(\"" + event + "\")");
    }
    const auto state = factory().createSceneStateFromJson(json);
    Recorder<std::string> said(*state->getRoot(), "Say");

    state->getRoot()->setComponentEnabled("LifeCycleTriggerComponent", false);
    state->getRoot()->setComponentEnabled("LifeCycleTriggerComponent", true);
    globals().getStateManager().pushState(state);
    globals().getStateManager().popState();
    EXPECT_THAT(said.calls(), ElementsAre("Disabled", "Enabled", "AddedToScene", "ScenePushed", "SceneEnter",
                                          "SceneExit", "ScenePopped", "RemovedFromScene"));
}

TEST_F(ForwardingTest, MessagesFlowWhileTheComponentsAreEnabled) {
    SceneObject* const source = add(build(R"({"components": {"ObjectMessageForwardToComponent": {"Target": "To"}},
        "children": {"To": {},
            "From": {"components": {"ObjectMessageForwardFromComponent": {"Target": "root"}}},
            "Child": {"components": {"ReceiveMessagesFromParentComponent": {"AcceptedMessageNames": ["Yes"]}}}}})"));
    Recorder<> to(object("To"), "No"), from(object("From"), "No");
    Recorder<> accepted(object("Child"), "Yes"), refused(object("Child"), "No");

    source->sendMessage("Yes");
    source->sendMessage("No");
    object("Child").sendMessage("No");
    EXPECT_EQ(std::tuple(to.count(), from.count(), accepted.count(), refused.count()), std::tuple(1, 1, 1, 0));

    source->setComponentEnabled("ObjectMessageForwardToComponent", false);
    object("From").setComponentEnabled("ObjectMessageForwardFromComponent", false);
    add(&object("Child"));
    source->sendMessage("No");
    source->sendMessage("Yes");
    root->sendMessage("Yes");
    EXPECT_EQ(std::tuple(to.count(), from.count(), accepted.count()), std::tuple(1, 1, 2));
}

struct Idle : FSMState {
    void onEnter() override {}
};

/// Ends on the message "Next".
template <char>
struct Step : FSMStateParameterized<int> {
    Step() { registerMessage<&Step::next>("Next"); }
    void onEnter() override {}
    void next() { getFSM<QueuedFSMComponent>().dequeueState(); }
};

using X = Step<'x'>;
using Y = Step<'y'>;

TEST(StateMachineTest, QueuedStatesRunInTurnAndOneMessageEndsOnlyOne) {
    QueuedFSMComponent machine;
    machine.setDefaultStateInternal(machine.getState<Idle>());
    Recorder changes(machine.getStateChangedSignal());

    machine.queueState<X>();
    machine.queueState<Y>();
    machine.sendMessage("Next");
    EXPECT_TRUE(machine.isInState<Y>());
    machine.sendMessage("Next");
    machine.dequeueState();
    EXPECT_THAT(changes.calls(), ElementsAre(std::tuple(machine.getState<X>(), machine.getStateName<Idle>()),
                                             std::tuple(machine.getState<Y>(), machine.getStateName<X>()),
                                             std::tuple(machine.getState<Idle>(), machine.getStateName<Y>())));
}

TEST(StateMachineTest, SettingKeepsTheFirstPendingParameterAndQueueingTheLast) {
    struct Impatient : FSMState {
        void onEnter() override {
            getFSM()->setState<X>(1);
            getFSM()->setState<X>(2);
            EXPECT_EQ(getFSM()->getCurrentState(), this);
        }
    };
    QueuedFSMComponent machine;
    Recorder changes(machine.getStateChangedSignal());
    machine.setState<Impatient>();
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(machine.getState<X>()->getParameter(), 1);

    machine.queueState<Y>(3);
    machine.queueState<Y>(4);
    EXPECT_EQ(machine.getState<Y>()->getParameter(), 4);
}

TEST(StateMachineTest, ARepeatableStateReloadsItsCountOnlyWhenItMay) {
    struct Light : RepeatableFSMState {
        using RepeatableFSMState::RepeatableFSMState;
        void onEnter() override {}
        void moveToNextState() override { ++moves; }
        int moves = 0;
    };
    for (const auto& [repeatCount, canRepeat, reloaded] : {std::tuple(3, true, 3), {3, false, 0}, {-1, true, 0}}) {
        Light light(2, repeatCount, canRepeat);
        light.setStateCount(1);
        light.setStateCount(0);
        EXPECT_EQ(light.moves, 1);
        EXPECT_EQ(light.getStateCount(), reloaded);
    }
}

}  // namespace
}  // namespace engine
