/*
 * Checks components that place, group and scale scene objects, on a simulated tablet. A test
 * describes a scene in JSON, pushes or shows it, changes objects through messages or direct calls,
 * and compares the outcome with worked-out numbers. The fixture sets the screen size and then
 * boots, so expected positions rest on its visible area. Where a rule acts frame by frame, the
 * test steps before it reads.
 */
#include "WidgetTest.h"
#include "engine/components/layout/GridLayoutComponent.h"
#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/layout/WebLayoutComponents.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/components/utility/SerializedMapSceneObjectComponent.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::Pointee;

/// On a tablet, whose visible area is 852 by 1136.
class LayoutTest : public support::WidgetTest {
protected:
    LayoutTest() {
        setScreenSize(768, 1024);
        boot();
    }
};

class GroupLog : public virtual Liveness {
public:
    void record(const GroupsManagerComponent::GroupChangedEvent& event) {
        // The event type is the index, so the order of these words must match the enum's values 0,
        // 1 and 2.
        constexpr const char* VERBS[] = {" joined", " left", " emptied"};
        mLines.push_back(event.getChangedObject()->getName() + VERBS[static_cast<int>(event.getType())]);
    }

    // Hands over the lines and empties the log, so the next expectation sees just what happened
    // since.
    std::vector<std::string> take() { return std::exchange(mLines, {}); }

private:
    std::vector<std::string> mLines;
};

TEST_F(LayoutTest, GroupsFollowMessagesEnablingAndTheScene) {
    const auto state = pushScene(R"({"components": {"GroupsManagerComponent": {}}, "children": {
        "A": {"components": {"GroupsComponent": {"Groups": ["all"]}}},
        "B": {"components": {"GroupsComponent": {"Groups": ["all"], "IsEnabled": false}}}}})");
    auto& groups = *state->getRoot()->getComponent<GroupsManagerComponent>();
    auto& a = get<SceneObject>("A");
    auto& b = get<SceneObject>("B");
    EXPECT_THAT(groups.getGroup("all"), Pointee(ElementsAre(&a, &b)));

    GroupLog log;
    groups.connectGroupChangedSignal<&GroupLog::record>("falling", &log);
    // A asks twice, but its second request makes no event: four messages in all leave three lines.
    for (SceneObject* object : {&b, &a, &a}) object->sendMessage("JoinGroup", "falling");
    b.sendMessage("LeaveGroup", "falling");
    EXPECT_THAT(log.take(), ElementsAre("B joined", "A joined", "B left"));

    // A is the last member, so disabling it gives both a left and an emptied event. The component
    // remembers the group it joined by message and joins it again once enabled.
    a.setComponentEnabled("GroupsComponent", false);
    EXPECT_EQ(groups.getGroup("falling"), nullptr);
    a.setComponentEnabled("GroupsComponent", true);
    EXPECT_THAT(log.take(), ElementsAre("A left", "A emptied", "A joined"));

    // With the log disconnected first, the two removals below must add no line, though both
    // objects still leave their groups.
    groups.disconnectGroupChangedSignal<&GroupLog::record>("falling", &log);
    a.removeFromParent();
    b.removeComponent<GroupsComponent>();
    EXPECT_THAT(log.take(), ElementsAre());
    EXPECT_EQ(groups.getGroup("all"), nullptr);
}

TEST_F(LayoutTest, AGroupNamedTwiceInDataIsJoinedAndLeftOnce) {
    const auto state = pushScene(R"({"components": {"GroupsManagerComponent": {}}, "children": {
        "A": {"components": {"GroupsComponent": {"Groups": ["all", "lit", "all"]}}}}})");
    auto& groups = *state->getRoot()->getComponent<GroupsManagerComponent>();
    auto& a = get<SceneObject>("A");
    EXPECT_THAT(a.getComponent<GroupsComponent>()->getGroups(), ElementsAre("all", "lit"));
    EXPECT_THAT(groups.getGroup("all"), Pointee(ElementsAre(&a)));

    a.sendMessage("LeaveGroup", "all");
    EXPECT_EQ(groups.getGroup("all"), nullptr);
}

TEST_F(LayoutTest, OnlyMovableLayersMoveAndPan) {
    auto& layers = *pushScene(R"({"components": {"LayerManagerComponent": {}}})")
                        ->getRoot()
                        ->getComponent<LayerManagerComponent>();
    layers.addStaticLayer("hud", stage::make<stage::Node>(), 1);
    layers.addMovableLayer("tiles", stage::make<stage::Node>(), 0, "hud");
    // No layer has the name given as the fourth argument, so this one isn't added and getLayer
    // returns null for it.
    layers.addMovableLayer("orphan", stage::make<stage::Node>(), 0, "unknown");

    layers.moveAllLayers({10, 0});
    layers.panAllLayers(0.5f, {0, 80});
    // Outlasts the pan of 0.5 seconds. The move by 10 and the pan by 80 add up to (10, 80).
    stepSeconds(0.6f);
    EXPECT_THAT(layers.getLayer("tiles")->getWorldPosition(), IsNear({10, 80}));
    EXPECT_THAT(layers.getLayer("hud")->getWorldPosition(), IsNear({0, 0}));
    EXPECT_EQ(layers.getLayer("orphan"), nullptr);
}

TEST_F(LayoutTest, AnchorsHoldTheirPlaceOnScreenEveryFrameOrOnce) {
    pushScene(R"({"children": {"Parent": {"scale": [2, 2], "children": {
        "Held": {"position": [0, 7], "components": {"AnchorComponent": {"ScreenWidthPercentage": 0.5, "OffsetX": 10, "ShouldAnchorY": false}}},
        "Once": {"components": {"AnchorComponent": {"ScreenHeightPercentage": 1, "AnchorContinuously": false}}}}}}})");
    get("Parent").setPosition(100, 100);
    step();
    // Held is anchored again each frame: x = 852 * 0.5 + 10 = 436. Its y is left alone, so it
    // follows the parent: 100 + 2 * 7 = 114. Once was placed at 1136 while the parent stood at the
    // origin and then moved along with it, to 1236.
    EXPECT_THAT(get("Held").getWorldPosition(), IsNear({436, 114}));
    EXPECT_THAT(get("Once").getWorldPosition(), IsNear({100, 1236}));

    // A new offset anchors the object afresh on both axes: x goes back from 100 to 0, and y is
    // 1136 - 36 = 1100.
    componentOf<AnchorComponent>("Once").setOffsetY(-36);
    EXPECT_THAT(get("Once").getWorldPosition(), IsNear({0, 1100}));
}

TEST_F(LayoutTest, AGroupAnchorFollowsTheFirstMemberAndStaysWhenThereIsNone) {
    pushScene(R"({"components": {"GroupsManagerComponent": {}}, "children": {
        "Arrow": {"components": {"AnchorToGroupComponent": {"GroupName": "goal", "OffsetY": 50}}},
        "First": {"position": [100, 100], "components": {"GroupsComponent": {"Groups": ["goal"]}}},
        "Second": {"position": [300, 300], "components": {"GroupsComponent": {"Groups": ["goal"]}}}}})");
    EXPECT_THAT(get("Arrow").getPosition(), IsNear({100, 150}));
    // The second round empties the group, and the arrow must keep the place that Second gave it.
    for (const char* member : {"First", "Second"}) {
        get(member).removeFromParent();
        step();
        EXPECT_THAT(get("Arrow").getPosition(), IsNear({300, 350}));
    }
}

TEST_F(LayoutTest, ScaleFollowsTheAspectRatio) {
    const SceneObject& object = show(R"("ScaleByAspectRatioComponent": {"ScaleChangeMultiplierY": -1})");
    // 852 / 640 = 1.33125 is a surplus of 0.33125, which the multiplier of -1 takes away from Y: 1
    // - 0.33125 = 0.66875.
    EXPECT_NEAR(object.getScaleX(), 1.33125, 1e-4);
    EXPECT_NEAR(object.getScaleY(), 0.66875, 1e-4);
}

TEST_F(LayoutTest, WebRulesLeaveWithoutActing) {
    const SceneObject& object =
        show(R"("WebAnchorComponent": {"AnchorContinuously": false}, "WebScaleByAspectRatioComponent": {})");
    step();
    EXPECT_EQ(object.getNumberOfComponents(), 0u);
    EXPECT_THAT(object.getPosition(), IsNear({320, 568}));
    EXPECT_EQ(object.getScale(), 1);
}

TEST_F(LayoutTest, APivotMovesToTheCentreOfItsViewWhichStaysPut) {
    pushScene(R"({"children": {"Pivot": {"position": [100, 100],
        "components": {"PivotChildrenOnCenterOfViewComponent": {"ViewNode": "View"}},
        "children": {"View": {"components": {"SlicedSpriteComponent": {"Size": [80, 40], "Anchor": [0, 0]}}}}}}})");
    step(2);
    // The view covers 100 to 180 across and 100 to 140 upwards, so its centre is (140, 120).
    EXPECT_THAT(get("Pivot").getPosition(), IsNear({140, 120}));
    EXPECT_THAT(get("View").getWorldPosition(), IsNear({100, 100}));
}

TEST_F(LayoutTest, AGridTakesPlacesAndReturnsObjects) {
    pushScene(R"({"children": {"Cell": {}, "Widget": {"components": {
        "SerializedMapSceneObjectComponent": {"Map": {"cell": "Cell"}},
        "GridLayoutComponent": {"Rows": 2, "Columns": 3, "CellWidth": 100, "CellHeight": 50, "OffsetX": 10, "OffsetY": 20}}}}})");
    auto& grid = componentOf<GridLayoutComponent>();
    SceneObject* const cell = componentOf<SerializedMapSceneObjectComponent>().getMap().at("cell");

    grid.addObjectAtLocation(cell, 2, 1);
    EXPECT_EQ(cell->getParent(), grid.getOwner());
    // The column comes first, and the object sits in the middle of its cell: 10 + 2 * 100 + 50 =
    // 260 and 20 + 1 * 50 + 25 = 95.
    EXPECT_THAT(cell->getPosition(), IsNear({260, 95}));
    grid.setOffset(0, 0);
    EXPECT_THAT(cell->getPosition(), IsNear({250, 75}));
    EXPECT_DEATH(grid.getObjectAtLocation(3, 0), R"(Grid Location \(3, 0\) isn't valid)");

    EXPECT_EQ(grid.removeObjectAtLocation(2, 1).get(), cell);
    EXPECT_EQ(cell->getParent(), nullptr);
    EXPECT_EQ(grid.getObjectAtLocation(2, 1), nullptr);
}

}  // namespace
}  // namespace engine
