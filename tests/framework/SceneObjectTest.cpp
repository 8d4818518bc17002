/*
 * Builds scene objects from JSON and checks the life of their components as well as how files
 * inherit from and refer to each other. Probe components write each turn of their life into a
 * global list, which a test takes and empties step by step, so every expectation covers only what
 * happened since the last look. Some turns come at once and others wait for the end of a frame, so
 * the place of step() between the expectations matters.
 */
#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/SerializedFactory.h"
#include "framework/SceneTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

// Global rather than a member of the probe, since the note about its destruction has to outlive
// it.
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
        // Touches the probe after its own removal. This relies on the removal only detaching the
        // component and leaving its destruction to the end of the frame.
        ++a;
    }

    int a = 0;
    int b = 0;
    ProbeComponent* peer = nullptr;
};

/// Adds a probe to its owner from inside the owner's initialization.
struct ProbeAdderComponent : SceneComponent {
    // Adds a component while the owner is still initializing its components, and the new one must
    // get its full set of turns all the same.
    void onInitialize() override { getOwner()->addComponent<ProbeComponent>(); }
};

REGISTER_SERIALIZED_TYPE(ProbeComponent);
REGISTER_SERIALIZED_TYPE(ProbeAdderComponent);

/// A scene whose probes note the turns of their lives.
class SceneObjectTest : public support::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The list outlives a single test, so notes from probes destroyed with an earlier scene
        // are thrown away here.
        gEvents.clear();
    }

    static std::vector<std::string> events() { return std::exchange(gEvents, {}); }
};

using SceneFactoryTest = SceneObjectTest;
using SceneFactoryDeathTest = SceneObjectTest;

TEST_F(SceneObjectTest, AComponentHearsEachTurnOfItsLifeOnce) {
    SceneObject* const probe = build(R"({"components": {"ProbeComponent": {"IsEnabled": false}}})");
    EXPECT_THAT(events(), ElementsAre("initialize"));

    add(probe);
    probe->sendMessage("SetComponentEnabled", "ProbeComponent", true);
    // Enabling what is already enabled must not be announced again.
    probe->sendMessage("SetComponentEnabled", "ProbeComponent", true);
    EXPECT_THAT(events(), ElementsAre("added", "enabled"));

    Recorder updates(probe->getUpdateSignal());
    step(2);
    EXPECT_EQ(updates.count(), 2);

    probe->sendMessage("RemoveSelf");
    // The removal waits for the end of the frame, so nothing has happened yet.
    EXPECT_THAT(events(), IsEmpty());
    step();
    EXPECT_THAT(events(), ElementsAre("removed", "disabled", "destroyed"));
}

TEST_F(SceneObjectTest, AnObjectThatItsChildRemovesOnTheWayInIsNeverAnnouncedAsAdded) {
    // The child's trigger fires while the parent is still being added and sends the whole object
    // to a pool. The parent's probe then hears "removed" without an "added" before it. No
    // "destroyed" follows, since the pool keeps the object.
    SceneObject* const parent = build(R"x({"components": {"ProbeComponent": {}}, "children": {"Child": {"components": {
        "LifeCycleTriggerComponent": {"Target": "root", "AddedToSceneTriggers": ["PutInPool(\"spare\")"]}}}}})x");

    add(parent);
    EXPECT_FALSE(parent->isInScene());
    EXPECT_THAT(events(), ElementsAre("initialize", "enabled", "removed"));
}

TEST_F(SceneObjectTest, ComponentsMayComeAndGoWhileTheirOwnerRuns) {
    SceneObject* const owner = add(build(R"({"components": {"ProbeAdderComponent": {}}})"));
    EXPECT_THAT(events(), ElementsAre("initialize", "enabled", "added"));
    // A second component of the same type is refused, and the surplus one is destroyed at once.
    EXPECT_EQ(owner->addComponent<ProbeComponent>(), nullptr);
    EXPECT_THAT(events(), ElementsAre("destroyed"));

    owner->sendMessage("Leave");
    EXPECT_EQ(owner->getComponent<ProbeComponent>(), nullptr);
    // A replacement can be added in the same frame, before the old probe is gone. The old one's
    // "destroyed" therefore comes last, after the three turns of the new one.
    owner->addComponent<ProbeComponent>();
    step();
    EXPECT_THAT(events(), ElementsAre("disabled", "initialize", "enabled", "added", "destroyed"));
    // The plain lookup goes by the exact type, so a base class finds nothing. The dynamic one also
    // accepts derived components.
    EXPECT_EQ(owner->getComponent<SceneComponent>(), nullptr);
    EXPECT_NE(owner->getComponentDynamic<SceneComponent>(), nullptr);
}

TEST_F(SceneFactoryTest, ABaseFillsInWhatTheDerivingFileLeavesOpen) {
    setContent("base", R"({"position": [10, 20], "rotation": 5, "visible": false,
        "components": {"ProbeComponent": {"A": 1, "B": 2}},
        "children": {"Merged": {"enableChildInheritance": true, "components": {"ProbeComponent": {"B": 3}}},
                     "Twin": {}}})");
    // Position [0, 0] and visible true are the defaults and count as left open, so the base's
    // values win. The rotation of 90 is not a default and stays.
    const SceneObject* const derived =
        add(build(R"({"base": "base", "position": [0, 0], "rotation": 90, "visible": true,
        "components": {"ProbeComponent": {"A": 7}},
        "children": {"Merged": {"enableChildInheritance": true, "components": {"ProbeComponent": {"A": 8}}},
                     "Twin": {}}})"));

    EXPECT_EQ(derived->getPosition(), (stage::Vec2{10, 20}));
    EXPECT_EQ(derived->getRotation(), 90);
    EXPECT_FALSE(derived->isVisible());
    // "Merged" allows inheritance and becomes one child, while "Twin" does not and exists once
    // from each file: 1 + 2 = 3.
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
    // A comes from the child itself. B is given by both files of the chain, and the nearer one
    // wins with 2.
    EXPECT_EQ(std::pair(child->a, child->b), std::pair(3, 2));
}

TEST_F(SceneFactoryTest, NamesResolveInBothDirectionsButOnlyWithinTheirFile) {
    setContent("stranger", R"({"components": {"ProbeComponent": {"Peer": "First"}}})");
    // First names a sibling that comes after it, so names can only be resolved once all the
    // children exist. Third takes its peer from "stranger", a file that has no "First", and gets
    // null even though the file around it has one.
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
    // This style runs the test binary anew for every death check instead of only forking, so
    // set-up and content are repeated in the child. GoogleTest restores the flag after the test.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The two A's sit on different levels, so a name has to be unique in the whole file and not
    // just among siblings.
    setContent("twice", R"({"children": {"A": {"children": {"A": {}}}}})");
    setContent("record", R"({"components": {"SerializedInt": {}}})");
    setContent("two", R"({"SerializedInt": {}, "SerializedBool": {}})");
    EXPECT_DEATH(factory().createSceneObject("twice"), "While reading twice.*A must be a unique name");
    EXPECT_DEATH(factory().createSceneObject("record"), "SerializedInt is not a component");
    EXPECT_DEATH(globals().getSerializedFactory().createSerializedObject("two"), "it's only member: two");
}

}  // namespace
}  // namespace engine
