#include <string>

#include "engine/components/ui/scroll/RotatableScrollView.h"
#include "screens/ScreenTest.h"

namespace game {
namespace {

using stage::Vec2;

/// A new player on the shipped map of Paris, over which dialogs open and close where the player goes on touching.
class MapTouchesTest : public support::ScreenTest {
protected:
    void SetUp() override {
        boot();
        openMap();
        ASSERT_EQ(states(), "paris");
    }

    const RotatableScrollView& map() const {
        for (stage::Node* const child : get<engine::SceneObject>("Scroller").getChildren()) {
            if (const auto* const view = dynamic_cast<const RotatableScrollView*>(child)) return *view;
        }
        throw std::runtime_error("The map shows no scroll view");
    }

    /// A dialog over the point, which closes at a tap there.
    void pushDialogAt(Vec2 point) {
        pushScene(R"({"children": {"Cover": {"position": [)" + std::to_string(point.x) + ", " +
                  std::to_string(point.y) + R"(], "components": {
            "TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 60}}}, "PopStateButtonComponent": {}}}}})");
    }
};

// The player closes a level's start card, and at once drags the map from where the tap ended: only a second tap is kept
// from what the first uncovered, and a touch that goes on to move drags the map.
TEST_F(MapTouchesTest, ADragRightAfterTheTapThatClosedADialogMovesTheMap) {
    press("Level1");
    ASSERT_EQ(currentState(), "levelStartDialog_1");
    const Vec2 close = centerOf("CloseButton");
    tap(close);
    // The card slides away in a few frames, and the drag begins as soon as it has gone, as quick as a second tap.
    ASSERT_TRUE(stepUntil([&] { return states() == "paris"; }, 0.4f)) << states();

    const float before = map().getContentOffset().y;
    std::vector<Vec2> drag;
    for (int step = 0; step <= 6; ++step) drag.push_back(close - Vec2{0, 50.0f * step});
    swipe(drag);
    EXPECT_LT(map().getContentOffset().y, before - 150) << "the first step only takes up the slack";
    waitForRest();
    EXPECT_EQ(states(), "paris");
}

// A quick double, triple or quadruple click on a dialog over a level node, which closes at the first click, each click
// pressed and lifted within a frame and the next two frames later: the dialog closes once, and no later click of the
// run opens the level's start card, though a later tap does.
TEST_F(MapTouchesTest, NoLaterClickOfAQuickRunOnAClosingDialogOpensTheLevelUnderIt) {
    constexpr int FRAMES_BETWEEN_CLICKS = 2;
    const Vec2 node = centerOf("Level1");
    for (const int clicks : {2, 3, 4}) {
        SCOPED_TRACE(std::to_string(clicks) + " clicks");
        pushDialogAt(node);
        for (int click = 0; click < clicks; ++click) {
            support::touchDown(node);
            support::touchUp(node);
            step(FRAMES_BETWEEN_CLICKS);
        }
        waitForRest();
        EXPECT_EQ(states(), "paris");
    }
    tap(node);
    waitForRest();
    EXPECT_EQ(currentState(), "levelStartDialog_1") << "a later tap";
}

}  // namespace
}  // namespace game
