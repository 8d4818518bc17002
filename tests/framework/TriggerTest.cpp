/*
 * Checks lists of messages that components send one after another, with pauses, and links that
 * pass messages on between objects. The tests build objects from JSON, put recorders on the
 * receivers, then send a starting message or change the scene, and compare what arrived with what
 * the data ask for.
 */
#include "engine/components/messages/triggers/GeneralTriggerComponent.h"
#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/StateManager.h"
#include "framework/SceneTest.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Recorder;
using testing::ElementsAre;

/// Lists of messages that components play from data, and links that forward messages between them.
using TriggerTest = support::SceneTest;
using ForwardingTest = support::SceneTest;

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
    // At 0.45 s only A has gone out; at 0.55 s the pause of 0.5 is over and B follows. The closing
    // Wait(1) does not delay the finished signal, which has come by then.
    stepSeconds(0.45f);
    EXPECT_EQ(std::tuple(a.count(), b.count(), finished.count()), std::tuple(1, 0, 0));
    stepSeconds(0.1f);
    EXPECT_THAT(b.calls(), ElementsAre(std::tuple(2, "x")));
    EXPECT_EQ(finished.count(), 1);

    // The target can start the list as well as the caller, which gives the second A. Removing the
    // component during the pause then drops B, and a later message finds nothing to start.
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

    // Leaving the scene during the pause is enough to stop the list, even without cleanup: Say(2)
    // is not sent, and a new message to the target does not bring Say(1) again.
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
    // The parameter picks a list from the map, while the plain message starts the general one.
    // Say(0) goes out at once and its list then waits 9 s, yet the other goes on after 0.1 s.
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
        // Leaving and coming back makes a second entry, so a repeating list has run twice and the
        // other once.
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
        // For example, the key AddedToSceneTriggers gets the message Say("AddedToScene"), so the
        // recorder shows which list ran and when.
        json["components"]["LifeCycleTriggerComponent"][event + "Triggers"].append("Say(\"" + event + "\")");
    }
    const auto state = factory().createSceneStateFromJson(json);
    Recorder<std::string> said(*state->getRoot(), "Say");

    // Toggled before the push: these two lists run even while the state is not on the stack.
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
    // The filter also holds for messages sent straight to the child, so refused stays at 0.
    object("Child").sendMessage("No");
    EXPECT_EQ(std::tuple(to.count(), from.count(), accepted.count(), refused.count()), std::tuple(1, 1, 1, 0));

    source->setComponentEnabled("ObjectMessageForwardToComponent", false);
    object("From").setComponentEnabled("ObjectMessageForwardFromComponent", false);
    // Moves the child out of the source's reach: the source's next Yes no longer arrives, while
    // the one from root does, which makes two.
    add(&object("Child"));
    source->sendMessage("No");
    source->sendMessage("Yes");
    root->sendMessage("Yes");
    EXPECT_EQ(std::tuple(to.count(), from.count(), accepted.count()), std::tuple(1, 1, 2));
}

}  // namespace
}  // namespace engine
