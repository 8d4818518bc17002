/*
 * Drives the engine's controls from outside: a test builds a small scene from JSON, taps, types or
 * sends messages, lets frames pass, and checks what is shown, stored or signalled. The fixture
 * boots the game with an empty piece of content called "thing", which tests open as a state, a
 * menu or a spawned object. Time matters throughout, since taps too close together count as a
 * double tap and dialogs and moves need time to finish. A second, parameterized suite opens the
 * offline dialog on two screen sizes.
 */
#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/components/ui/NetworkButtonComponent.h"
#include "engine/components/ui/TextBoxComponent.h"
#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/components/ui/ToggleMenuButtonComponent.h"
#include "engine/components/ui/overlay/OverlayComponent.h"
#include "engine/components/utility/NodeRetainerComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/scenesCore/SceneState.h"
#include "widgets/WidgetTest.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using stage::Vec2;
using support::colorAt;
using support::LooksLike;
using support::Recorder;
using testing::ElementsAre;
using testing::HasSubstr;

// Ends in a comma, so at least one more component has to follow it in the JSON.
const std::string TOUCH = R"("TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 50}}}, )";

class ControlsTest : public support::WidgetTest {
protected:
    void SetUp() override {
        // Set before the boot, so that the name can already be resolved when the game starts.
        setContent("thing", "{}");
        boot();
    }

    /// Late enough not to count as a double tap.
    void tapAgain(std::string_view name = "Widget") {
        skip(700ms);
        tap(name);
    }

    void goOnline(bool online) {
        setOnline(online);
        // Gives the change two frames to reach the components before the test goes on.
        step(2);
    }
};

TEST_F(ControlsTest, AToggleShowsItsPreferenceAndStoresEachFlipOnce) {
    pushScene(R"({"children": {"Music": {"base": "objects/UI/common/toggle", "position": [320, 568],
        "components": {"PreferenceToggleButtonComponent": {"PreferenceKey": "musicEnabled"}}}}})");
    // Nothing has set the preference yet, so this also pins its default to on.
    EXPECT_TRUE(isShown("Music/On"));
    EXPECT_FALSE(isShown("Music/Off"));

    auto& toggle = componentOf<ToggleButtonComponent>("Music");
    Recorder flips(toggle.getToggledSignal());
    tap("Music");
    EXPECT_FALSE(globals().getPreferencesManager().getPreferenceBool("musicEnabled"));
    EXPECT_TRUE(isShown("Music/Off"));
    // Later than a double tap, whose second tap the view that the first one showed would not take.
    skip(600ms);
    tap("Music");
    EXPECT_TRUE(globals().getPreferencesManager().getPreferenceBool("musicEnabled"));

    // The third tap falls on a disabled toggle and must add nothing to the two flips counted so
    // far, one for each earlier tap.
    toggle.setEnabled(false);
    tapAgain("Music");
    EXPECT_EQ(flips.count(), 2);
}

TEST_F(ControlsTest, AMenuIsBuiltOnceAndMayOutliveItsButton) {
    pushScene(
        R"({"children": {"Widget": {"position": [99, 99], "children": {"Open": {}, "Shut": {}}, "components": {)" +
        TOUCH + R"("ToggleMenuButtonComponent": {"MenuName": "thing", "OnView": "Open", "OffView": "Shut"}}}}})");
    tapAgain();
    // This reference is used to the end of the test, through the closing and the reopening, so it
    // relies on the menu being kept while it is shut.
    auto& menu = get<SceneObject>("thing");
    EXPECT_TRUE(isShown("Open"));
    EXPECT_EQ(menu.getParent(), menu.getSceneRoot());

    tapAgain();
    EXPECT_FALSE(find("thing"));
    EXPECT_TRUE(isShown("Shut"));
    // Opens the menu a second time, so that it stands in the scene when its button is removed.
    tapAgain();
    get("Widget").removeFromParent();
    step();
    // A message after the button has gone shows that the menu does not depend on it. The same
    // address as at the first opening shows that the second built no new menu.
    menu.sendMessage("Anything");
    EXPECT_EQ(find("thing"), &menu);
}

TEST_F(ControlsTest, AnOverlayDimsAllButAPaddedHoleAroundItsGroup) {
    const auto state = pushScene(R"({"components": {"GroupsManagerComponent": {},
        "OverlayComponent": {"HighlightedRegions": [{"GroupsHighlightData": {"Groups": ["Lit", "Nobody"]}}]}}, "children": {
        "Paper": {"components": {"SlicedSpriteComponent": {"Size": [3000, 3000]}}},
        "Sign": {"position": [320, 568], "components": {"GroupsComponent": {"Groups": ["Lit"]}, "SlicedSpriteComponent": {"Size": [100, 40]}}}}})");
    // The sign reaches 50 to each side and 20 up and down from here. The probes at 54.5 and 21.5
    // are lit while those at 55.5 and 22.5 are dimmed, so the hole is about 5 wider and 2 higher
    // at each edge. Multiplying by side checks opposite edges. The group "Nobody" has no members
    // and must not disturb the hole.
    const Vec2 middle{320, 568};
    const auto dimmed = LooksLike({135, 135, 135});
    for (const float side : {-1.0f, 1.0f}) {
        EXPECT_THAT(colorAt(middle + Vec2{54.5f, 21.5f} * side), LooksLike(stage::WHITE));
        EXPECT_THAT(colorAt(middle + Vec2{55.5f, 0} * side), dimmed);
        EXPECT_THAT(colorAt(middle + Vec2{0, 22.5f} * side), dimmed);
    }

    auto& overlay = *state->getRoot()->getComponent<OverlayComponent>();
    // Without highlights the hole closes but the dimming stays; disabling the component is what
    // lifts it.
    overlay.clearHighlights();
    EXPECT_THAT(colorAt(middle), dimmed);
    overlay.setEnabled(false);
    EXPECT_THAT(colorAt(middle), LooksLike(stage::WHITE));
}

TEST_F(ControlsTest, AnOfflineButtonExplainsItselfOnceInsteadOfActing) {
    show(TOUCH + R"("PushStateButtonComponent": {"StateFileName": "thing"},
        "NetworkButtonComponent": {"ComponentToDisable": "PushStateButtonComponent", "OfflineDialogText": "No shop today"})");
    const std::string before = states();
    // The network returns while the component is disabled, so it has to catch up when enabled
    // again. After the last switch the button is offline, whatever it missed in between.
    goOnline(false);
    componentOf<NetworkButtonComponent>().setEnabled(false);
    goOnline(true);
    componentOf<NetworkButtonComponent>().setEnabled(true);
    goOnline(false);

    tapAgain();
    stepSeconds(0.4f);
    // The exact list of states proves two things: the dialog opened once, and the button's own
    // push of "thing" did not happen.
    EXPECT_EQ(states(), before + ".noInternetDialog");
    EXPECT_THAT(componentOf<LabelComponent>("Message").getString(), HasSubstr("No shop today"));
    tap("OkButton");
    stepSeconds(0.3f);

    goOnline(true);
    tapAgain();
    step(2);
    // The dialog has left the list, and the push works again once the network is back.
    EXPECT_EQ(states(), before + ".thing");
}

TEST_F(ControlsTest, StatsTakeRegisteredValuesIntoTheirNamesAndAButtonSavesThem) {
    SceneObject& widget =
        show(TOUCH + R"("UserStatsComponent": {}, "ValueRegistryComponent": {}, "BlobSaveButtonComponent": {})");
    componentOf<ValueRegistryComponent>().registerValue<int>("level", [] { return 7; });
    // The registry fills in the bracketed part, so "tries_[level]" is stored as "tries_7".
    widget.sendMessage("IncrementStat", "tries_[level]", 2);
    widget.sendMessage("EventOccurred", "saw_[level]");
    EXPECT_EQ(globals().getUserStatsManager().getValueOfStat("tries_7"), 2);
    EXPECT_TRUE(globals().getUserStatsManager().hasEventOccurred("saw_7"));

    // Booting may already have sent storage requests, so the later counts are taken relative to
    // this.
    const std::size_t earlier = server.requests("/storage/").size();
    // The counts add up over the loop: no request after the first tap, one in total after the
    // second. Disabling therefore has to come first.
    for (const auto& [message, saves] : {std::pair("DisableSave", 0u), {"EnableSave", 1u}}) {
        widget.sendMessage(message);
        tapAgain();
        settle();
        EXPECT_EQ(server.requests("/storage/").size() - earlier, saves);
    }
}

TEST_F(ControlsTest, ACountQuotesTheFirstListedObjectThatHasARegistry) {
    // Offline, so that the event is still pending when the test reads it.
    setOnline(false);
    // "Bare" is listed first but has no registry, so the lookup must pass over it and take the
    // city from "Shelf".
    const auto state = pushScene(R"({"children": {"Bare": {}, "Shelf": {"components": {"ValueRegistryComponent": {}}}},
        "components": {"TaxonomyComponent": {"ValueRegistrySceneObjects": ["Bare", "Shelf"]}}})");
    componentOf<ValueRegistryComponent>("Shelf").registerValue<std::string>("city", [] { return "cairo"; });
    state->getRoot()->sendMessage("TrackCount", "visits/[city]");
    // The second part of the name, after the slash, ends up under "kingdom".
    EXPECT_EQ(globals().getTrackManager().getPendingEvents().back()["kingdom"], "cairo");
}

TEST_F(ControlsTest, ATextBoxReportsTypingAndTheReturnKey) {
    show(R"("TextBoxComponent": {})");
    auto& box = componentOf<TextBoxComponent>();
    Recorder began(box.getEditingBeganSignal()), changed(box.getTextChangedSignal()),
        returned(box.getEditingReturnedSignal());
    tap(get("Widget").convertToWorldSpace({290, 0}));
    // The last letter takes more than one byte in UTF-8, so the text has to come back whole and
    // not byte by byte.
    type("Zoë");
    support::hitKey(stage::KeyCode::Enter);
    EXPECT_EQ(box.getText(), "Zoë");
    EXPECT_THAT(began.calls(), ElementsAre(&box));
    // How many changes one piece of typing reports is left open; beginning and returning must be
    // reported exactly once.
    EXPECT_GT(changed.count(), 0);
    EXPECT_EQ(returned.count(), 1);

    const stage::EditBox& field = *box.getEditBox();
    EXPECT_EQ(field.getInputFlag(), stage::EditBox::InputFlag::Sensitive);
    EXPECT_EQ(field.getInputMode(), stage::EditBox::InputMode::SingleLine);
    EXPECT_EQ(field.getReturnType(), stage::EditBox::KeyboardReturnType::Done);
}

TEST_F(ControlsTest, MessagesMoveAndRemoveAnObject) {
    SceneObject& widget = show(R"("SceneObjectManipulationComponent": {}, "GroupsComponent": {"Groups": ["Old"]})");
    // The moves run in this order on one object, and each starts where the last one ended.
    // MoveObjectBy adds (5, 6) to (5, 6) and gives (10, 12), while MoveObjectRelative counts from
    // the first position, (320, 568), and gives (325, 574). The last entry names a group that the
    // object is not in, so it must stay.
    const std::pair<const char*, Vec2> moves[] = {
        {"MoveObjectTo(5.0, 6.0, 0.1)", {5, 6}},           {"MoveObjectBy(5.0, 6.0, 0.1)", {10, 12}},
        {"MoveObjectRelative(5.0, 6.0, 0.1)", {325, 574}}, {"ResetPosition(0.1)", {320, 568}},
        {"RemoveSelfOnlyIfInGroup(\"New\")", {320, 568}},
    };
    for (const auto& [message, position] : moves) {
        MessageTrigger(message).trigger(&widget);
        // Twice the 0.1 seconds that a move takes, so it has ended before the check.
        stepSeconds(0.2f);
        EXPECT_THAT(get("Widget").getPosition(), support::IsNear(position)) << message;
    }
    widget.sendMessage("RemoveSelfOnlyIfInGroup", "Old");
    step();
    EXPECT_FALSE(find("Widget"));
}

TEST_F(ControlsTest, ASpawnerKeepsItsSettingsFromOneSpawnToTheNext) {
    const auto state = pushScene(R"({"components": {"LayerManagerComponent": {}},
        "children": {"Widget": {"position": [100, 200], "components": {"SceneObjectSpawnerComponent": {}}}}})");
    auto& spawner = get<SceneObject>("Widget");
    auto* const layer = stage::make<stage::Node>();
    // The offset tells world positions from local ones: a thing spawned in this layer must still
    // appear at the spawner's (100, 200), not at (130, 230).
    layer->setPosition(30, 30);
    state->getRoot()->getComponent<LayerManagerComponent>()->addStaticLayer("Effects", layer, 0);

    // The settings pile up on one spawner. The depth of 3 from the first case is expected in all
    // four, and the position set in the third still holds after the parent changes in the fourth.
    const std::tuple<const char*, stage::Node*, Vec2> cases[] = {
        {"SetZOrder(3)", &spawner, {100, 200}},
        {"SetParentToLayer(\"Effects\")", layer, {100, 200}},
        {"SetPositionPercentage(0.5, 0.5)", layer, {320, 568}},
        {"SetParentToRoot()", state->getRoot(), {320, 568}},
    };
    for (const auto& [setting, parent, place] : cases) {
        MessageTrigger(setting).trigger(&spawner);
        spawner.sendMessage("Spawn", "thing");
        stage::Node& thing = get("thing");
        EXPECT_EQ(thing.getParent(), parent) << setting;
        EXPECT_EQ(thing.getWorldPosition(), place) << setting;
        EXPECT_EQ(thing.getZOrder(), 3);
        // Clears the name, so that the next lookup finds the new spawn and not this one.
        thing.removeFromParent();
    }
}

TEST_F(ControlsTest, ARetainerHoldsANodeOnce) {
    NodeRetainerComponent retainer;
    // The test's own reference is the first; the two calls to retain add just one more between
    // them.
    const auto node = stage::makeRef<stage::Node>();
    retainer.retainNode(node);
    retainer.retainNode(node);
    retainer.autoReleaseNode(node);
    EXPECT_FALSE(retainer.isNodeRetained(node));
    // The retainer has let go already, but its reference is dropped later, in the next step, which
    // leaves the test's own.
    EXPECT_EQ(node->getReferenceCount(), 2);
    step();
    EXPECT_EQ(node->getReferenceCount(), 1);
}

TEST_F(ControlsTest, EachTapPlaysTheNextAnimationFromWhereTheLastOneGotTo) {
    // The durations differ so that endTime can tell the animations apart: 2 is "open" and 3 is
    // "shut".
    setResource("res/lid.json",
                R"({"bones": [{"name": "root"}], "animations": {"open": {"duration": 2}, "shut": {"duration": 3}}})");
    show(
        TOUCH +
        R"("SpineAnimationComponent": {"Skeleton": "res/lid"}, "CycleOnTouchAnimationComponent": {"AnimationNames": ["open", "shut"]})");
    stage::AnimationState& track = componentOf<SpineAnimationComponent>().getSkeletonAnimation()->getState();
    tapAgain();
    tapAgain();
    EXPECT_EQ(track.current()->endTime, 3);
    // About 0.7 seconds pass between the taps, which leaves 1.3 of the 2 seconds of "open", and
    // that is where "shut" is expected to stand.
    EXPECT_NEAR(track.current()->time, 1.3f, 0.1f);
    tapAgain();
    EXPECT_EQ(track.current()->endTime, 3);
}

TEST_F(ControlsTest, ListsFollowAConditionAndTheComponentThatItSwitches) {
    SceneObject& widget = show(TOUCH + R"x("ConditionalSurfacingComponent": {
            "Conditions": [{"OnlineConditional": {}}], "ContinuouslyUpdate": true, "ContinuouslyUpdateSkipFrames": 2,
            "SurfacingConditionsMetTriggers": ["SetComponentEnabled(\"TouchComponent\", true)", "Say(1)"],
            "SurfacingConditionsNotMetTriggers": ["SetComponentEnabled(\"TouchComponent\", false)"]},
        "EnabledTriggersComponent": {"ComponentName": "TouchComponent", "EnabledTriggers": ["Say(2)"], "DisabledTriggers": ["Say(3)"]})x");
    Recorder<int> said(widget, "Say");
    // Nine frames leave room for several checks at two skipped frames each, so a list that ran
    // again without a change would show up as extra numbers.
    step(9);
    goOnline(false);
    step(9);
    EXPECT_FALSE(widget.isVisible());
    goOnline(true);
    step(9);
    EXPECT_TRUE(widget.isVisible());
    // At first the touch component is already enabled, so just 1 is said. Going offline disables
    // it, which says 3. Coming back enables it, which says 2 before the 1 that stands later in the
    // same list.
    EXPECT_THAT(said.calls(), ElementsAre(1, 3, 2, 1));
}

class OfflineDialogTest : public support::WidgetTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(OfflineDialogTest, ItOpensOverAnyScreenAndTheBackKeyClosesIt) {
    // The size is set before the boot, so the game starts up on that screen; this is why the suite
    // does not use the fixture that boots in SetUp.
    setScreenSize(GetParam().first, GetParam().second);
    boot();
    pushScene(R"({"children": {
        "Backdrop": {"position": [426, 568], "components": {"SpriteComponent": {"Texture": "res/art/UI/sky.png"}}},
        "Switch1": {"base": "objects/UI/common/toggle", "position": [100, 100]},
        "Switch2": {"base": "objects/UI/common/toggle", "position": [220, 100], "components": {"ToggleButtonComponent": {"IsToggledOn": true}}},
        "Tick1": {"base": "objects/UI/common/checkbox", "position": [340, 100]},
        "Tick2": {"base": "objects/UI/common/checkbox", "position": [460, 100], "components": {"ToggleButtonComponent": {"IsToggledOn": true}}},
        "Version": {"base": "objects/UI/common/noteText", "position": [320, 1000], "components": {"VersionLabelComponent": {}}}}})");
    EXPECT_THAT(componentOf<LabelComponent>("Version").getString(), testing::ContainsRegex("^Version: [0-9]"));

    const std::string before = states();
    pushState(NetworkButtonComponent::NO_INTERNET_DIALOG);
    stepSeconds(0.4f);
    // The width alone keeps the pictures apart, so a further screen size with the same width would
    // share a name.
    screenshot("noInternetDialog" + std::to_string(GetParam().first));
    pressBack();
    stepSeconds(0.3f);
    // The list is as it was before, so the back key closed the dialog and nothing beneath it.
    EXPECT_EQ(states(), before);
}

// One tall, narrow screen and one of 3 to 4, to see the dialog in both proportions.
INSTANTIATE_TEST_SUITE_P(Screens, OfflineDialogTest, testing::Values(std::pair(640, 1136), std::pair(768, 1024)));

}  // namespace
}  // namespace engine
