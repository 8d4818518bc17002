/*
 * Drives pagers, snap buttons, linked scroll views and a table as components built from JSON
 * scenes, and judges them mostly by the content offset they settle at. The fixture stores one
 * horizontal pager as a template; a scene takes it as its base, and a test then sends touches,
 * steps time and reads the offset back. Scrolling forward makes the offset negative, so page n
 * rests at -640 * n. Animations move on as a test steps time, so their end can be read only after
 * enough steps.
 */
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/components/ui/scroll/ScrollViewSnapButtonComponent.h"
#include "engine/components/ui/scroll/TableViewComponent.h"
#include "support/TableRows.h"
#include "widgets/WidgetTest.h"

namespace support {
// Lets scene data name TableRows as the DataSource of a table, which the last test here depends
// on.
REGISTER_SERIALIZED_TYPE(TableRows);
}

namespace engine {
namespace {

using namespace support;
using stage::Vec2;
using testing::ElementsAre;

class ScrollComponentTest : public WidgetTest {
protected:
    void SetUp() override {
        // The content is three pages of 640 points plus one, because a page counts only if it ends
        // at least one point before the content does. At 1920 the last index would be 1 instead of
        // 2.
        setContent("pager", R"({"components": {
            "TouchComponent": {"BlockTouches": false, "Bounds": {"RectangleBounds": {"Rectangle": [0, 0, 640, 400]}}},
            "SwipeComponent": {},
            "ScrollViewComponent": {"Direction": 0, "Snap": true, "ViewSize": [640, 400], "ContentSize": [1921, 400]}}})");
        boot();
    }

    ScrollViewComponent& scroller(std::string_view name = "Pager") { return componentOf<ScrollViewComponent>(name); }
    Vec2 offsetOf(std::string_view name = "Pager") { return scroller(name).getScrollView()->getContentOffset(); }
};

TEST_F(ScrollComponentTest, ASwipeTurnsOnePageAndASlowDragSnapsToTheClosest) {
    pushScene(R"({"children": {"Pager": {"base": "pager"}}})");
    // The finger travels 150 points in all, less than the 320 that make the next page the closest,
    // so only the swipe can explain the turn to page 1.
    touchDown({400, 200});
    touchMove({350, 200});
    stepSeconds(0.1f);
    touchMove({250, 200});
    touchUp({250, 200});
    stepSeconds(0.2f);
    EXPECT_EQ(offsetOf().x, -640);
    EXPECT_EQ(scroller().getCurrentIndex(), 1);

    // Both drags start from page 1 at -640, whose halfway mark to page 2 is -960. The first ends
    // at -959 and falls back to -640, the second at -961 and goes on to -1280. The order matters,
    // as the second pass starts where the first one settled.
    for (const auto& [distance, page] : {std::pair(319.0f, 1), {321.0f, 2}}) {
        dragBy({600, 200}, {-distance, 0});
        stepSeconds(0.3f);
        // The finger is at 600 - 20 - distance by now: dragBy spends 20 points on the slack before
        // the content moves.
        touchUp({580 - distance, 200});
        stepSeconds(0.2f);
        EXPECT_EQ(offsetOf().x, -640.0f * static_cast<float>(page));
    }
}

TEST_F(ScrollComponentTest, PagesEndOnePointBeforeTheContent) {
    pushScene(R"({"children": {"Pager": {"base": "pager"}}})");
    for (const auto& [width, last] : {std::pair(1921.0f, 2), {1920.0f, 1}, {0.0f, -1}}) {
        // Index 9 is out of range on purpose: goToIndex clamps it to the last page, and to -1 when
        // the content is empty.
        scroller().getScrollView()->setContentSize({width, 400});
        scroller().goToIndex(9, false);
        EXPECT_EQ(scroller().getCurrentIndex(), last);
    }
}

TEST_F(ScrollComponentTest, AMapFillsTheScreenAndCentresNoFurtherThanItsEdges) {
    pushScene(R"({"children": {"Map": {"children": {"Land": {}}, "components": {"ScrollViewComponent": {
        "Content": "Land", "ContentSize": [320, 1500], "Direction": 1, "ScaleToFillScreen": true}}}}})");
    // Filling a width of 640 with content of 320 scales it by 2, so its height grows from 1500 to
    // 3000.
    EXPECT_EQ(scroller("Map").getContainerSize(), (stage::Size{640, 3000}));

    // The view is 1136 high, so centring height h asks for 568 - 2h: 1000 gives -1432. 1400 would
    // give -2232 and stops at 1136 - 3000 = -1864, while 100 would give 368 and stops at 0.
    for (const auto& [height, expected] : {std::pair(1000.0f, -1432.0f), {1400.0f, -1864.0f}, {100.0f, 0.0f}}) {
        // The position is converted anew on each pass, since the previous pass has moved Land in
        // world space.
        scroller("Map").centerVerticalContentOffsetOnPosition(get("Land").convertToWorldSpace({0, height}), false);
        EXPECT_EQ(offsetOf("Map").y, expected) << height;
    }
}

TEST_F(ScrollComponentTest, ASnapButtonTurnsAPageAndThenLetsThePagerSnapAgain) {
    pushScene(R"({"children": {"Pager": {"base": "pager"}, "Next": {"position": [600, 200], "zorder": 1, "components": {
        "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 30}}},
        "ScrollViewSnapButtonComponent": {"ScrollView": "Pager", "SnapNext": true}}}}})");
    tap("Next");
    stepSeconds(0.2f);
    EXPECT_EQ(offsetOf().x, -640);

    // Leaves the pager between pages, 60 points past page 1. The tap lands beside the button, so
    // it is the pager that has to snap back.
    scroller().getScrollView()->setContentOffset({-700, 0});
    tap({100, 200});
    stepSeconds(0.2f);
    EXPECT_EQ(offsetOf().x, -640);
}

// A page button at the end of its pager would turn to the page that is shown already, so there it is not shown.
TEST_F(ScrollComponentTest, APageButtonShowsOnlyWhileAPageLiesItsWay) {
    pushScene(R"({"children": {"Pager": {"base": "pager"},
        "Back": {"position": [40, 200], "zorder": 1, "components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 30}}},
            "ScrollViewSnapButtonComponent": {"ScrollView": "Pager"}}},
        "Next": {"position": [600, 200], "zorder": 1, "components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 30}}},
            "ScrollViewSnapButtonComponent": {"ScrollView": "Pager", "SnapNext": true}}}}})");
    const auto shown = [&] { return std::string(isShown("Back") ? "<" : "") + (isShown("Next") ? ">" : ""); };
    EXPECT_EQ(shown(), ">");
    tap("Next");
    stepSeconds(0.7f);
    EXPECT_EQ(shown(), "<>");
    tap("Next");
    stepSeconds(0.7f);
    EXPECT_EQ(scroller().getCurrentIndex(), 2);
    EXPECT_EQ(shown(), "<");

    // From -1280 the drag leads to -930, past the halfway mark at -960, so page 1 is the closest
    // while the finger is still down.
    dragBy({200, 200}, {350, 0});
    EXPECT_EQ(shown(), "<>") << "as soon as a drag brings the page before the last one closest";
    touchUp({570, 200});
    stepSeconds(0.3f);

    auto& back = componentOf<ScrollViewSnapButtonComponent>("Back");
    scroller().goToIndex(0, false);
    back.setShouldSnapNext(true);
    EXPECT_TRUE(isShown("Back")) << "it goes the other way now";
}

TEST_F(ScrollComponentTest, ViewsLinkedBothWaysFollowEachOtherWithoutAnEcho) {
    pushScene(R"({"children": {
        "Pager": {"base": "pager", "components": {
            "ScrollTargetScrollViewComponent": {"Target": "Hills", "SetScrollRatioToFitTargetSize": true}}},
        "Hills": {"components": {"ScrollViewComponent": {"Direction": 1, "ViewSize": [100, 100], "ContentSize": [100, 740.5]},
            "ScrollTargetScrollViewComponent": {"Target": "Pager", "ScrollRatio": 3}}}}})");
    // The pager can travel 1921 - 640 = 1281 points and Hills 740.5 - 100 = 640.5, so the fitted
    // ratio is 0.5 and -640 becomes -320. An echo through the ratio of 3 would throw the pager to
    // -960.
    scroller().goToIndex(1, false);
    EXPECT_EQ(offsetOf("Hills").y, -320);
    EXPECT_EQ(offsetOf().x, -640);
    scroller("Hills").getScrollView()->setContentOffset({0, -100});
    EXPECT_EQ(offsetOf().x, -300);
}

TEST_F(ScrollComponentTest, ACardFadesWithItsDistanceFromTheMiddleAndSpeaksOnEachArrival) {
    // The literal needs the x delimiter because "Arrived()" contains a parenthesis followed by a
    // quote, which would end a plain raw string.
    pushScene(R"x({"children": {"Pager": {"base": "pager", "components": {"ScrollViewComponent": {"Content": "Strip"}},
        "children": {"Strip": {"children": {"Card": {"position": [420, 0], "components": {
            "AnimateRelativeToScrollViewCenterComponent": {"ScrollView": "Pager", "TrackXDistance": true,
                "OpacityChangePerDistancePoint": -0.0078125, "RangeOfEffect": 64, "IgnoreWhenLeftOfCenter": true,
                "DistanceToCenterToTrigger": 5, "DistanceToCenterTriggers": ["Arrived()"]}}}}}}}}})x");
    Recorder<> arrivals(get<SceneObject>("Card"), "Arrived");
    // The rows build on each other. Opacity loses 1/128 per point for at most 64 points, so 100
    // and 64 both give 127 and 2 gives 251, while 1 already counts as the middle. The trigger
    // fires on coming within 5 points and again only after leaving; left of the middle counts as
    // being there, hence the second arrival at -90.
    const std::tuple<float, int, int> cases[] = {{100, 127, 0}, {2, 251, 1}, {1, 255, 1}, {64, 127, 1}, {-90, 255, 2}};
    for (const auto& [distance, opacity, count] : cases) {
        // The card sits at 420 and the middle of the view at 320, so this offset puts it exactly
        // distance points to the right.
        scroller().getScrollView()->setContentOffset({distance - 100, 0});
        step();
        EXPECT_EQ(get("Card").getOpacity(), opacity) << distance;
        EXPECT_EQ(arrivals.count(), count) << distance;
    }
}

TEST_F(ScrollComponentTest, ATableFromDataPassesTapsToItsSource) {
    show(
        R"("TableViewComponent": {"DataSource": {"TableRows": {"Count": 100}}, "Size": [300, 220], "ShouldFillFromTop": true})");
    const auto& table = componentOf<TableViewComponent>();
    // Row 2 covers 100 to 150 points below the top of the table; this tap is 220 - 100 = 120 below
    // it.
    tap(get("Widget").convertToWorldSpace({100, 100}));
    EXPECT_THAT(static_cast<TableRows*>(table.getDataSource())->taps, ElementsAre(2));
    EXPECT_EQ(table.membersToJson()["DataSource"]["TableRows"]["Count"], 100);
}

}  // namespace
}  // namespace engine
