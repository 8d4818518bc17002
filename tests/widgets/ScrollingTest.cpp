/*
 * Exercises the scroll view and the table view directly on a stage, without components or scene
 * data: drags, glides, bouncing, clipping, the mouse wheel, and the reuse and tapping of rows.
 * Fixtures put one view into the running scene and attach a log that turns its notifications into
 * a short string. Tests feed in touches or wheel turns, step frames, and compare offsets, pixels
 * or that string. The y axis points up, so a vertical view shows the top of its content at its
 * lowest offset and the bottom at 0.
 */
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/components/ui/scroll/TableViewComponent.h"
#include "stage/graphics/Renderer.h"
#include "support/TableRows.h"
#include "widgets/WidgetTest.h"

namespace engine {
namespace {

using namespace support;
using stage::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Direction = RotatableScrollView::Direction;

/// Writes down notifications as letters: started, finished, zoomed, highlighted, unhighlighted, touched.
struct EventLog : RotatableTableViewDelegate {
    // Writes nothing, as a letter for each movement would make the expected strings depend on the
    // number of frames.
    void scrollViewDidScroll(RotatableScrollView*) override {}
    void scrollViewStartedAnimatedScroll(RotatableScrollView*) override { text += "S"; }
    void scrollViewFinishedAnimatedScroll(RotatableScrollView*) override { text += "F"; }
    void scrollViewDidZoom(RotatableScrollView*) override { text += "Z"; }
    void tableCellHighlight(RotatableTableView*, RotatableTableViewCell* cell) override { write("H", cell); }
    void tableCellUnhighlight(RotatableTableView*, RotatableTableViewCell* cell) override { write("U", cell); }
    void tableCellTouched(RotatableTableView*, RotatableTableViewCell* cell) override { write("T", cell); }

    void write(const char* event, const RotatableTableViewCell* cell) {
        text += event + std::to_string(cell->getIdx());
    }
    // Empties the log as it returns it, so each expectation covers only what happened since the
    // previous call.
    std::string take() { return std::exchange(text, ""); }

    std::string text;
};

// Holds a 400 by 400 view over content 2000 high. Its offset therefore runs from 400 - 2000 =
// -1600, where the top shows, to 0, where the bottom shows and where each test starts.
class ScrollViewTest : public StageTest {
protected:
    ScrollViewTest() {
        view->setContentSize({400, 2000});
        view->setDirection(Direction::Vertical);
        view->setDelegate(&events);
    }

    float offset() const { return view->getContentOffset().y; }

    EventLog events;
    RotatableScrollView* const view = add<RotatableScrollView>(stage::Size{400, 400}, nullptr);
};

TEST_F(ScrollViewTest, ADragStartsAfterSomeSlackKeepsToItsAxisAndGlidesOn) {
    touchDown({200, 300});
    // The 60 points sideways do not count towards the slack of a vertical view. Its own axis has
    // moved 13 points here and 20 after the next move, which is still not enough to scroll.
    touchMove({260, 287});
    touchMove({260, 280});
    EXPECT_EQ(offset(), 0);
    touchMove({300, 260});
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, -20}));

    touchUp({300, 260});
    step(2);
    // The first glide step repeats the last drag of 20 points, and each later one is 0.95 of the
    // step before. Run to nothing they would add up to 400 and end at -420; the end near -400
    // shows that the glide stops once a step is down to about one point.
    EXPECT_FLOAT_EQ(offset(), -20 - 20 - 19);
    stepSeconds(2);
    EXPECT_NEAR(offset(), -400, 1);
}

// The glide takes the finger's motion only while it is recent: a finger that rests before it lifts lets go of the
// content where it stands, however fast it moved before, and one that lands on a gliding view holds it.
TEST_F(ScrollViewTest, AFingerThatRestsBeforeItLiftsFlingsNothing) {
    // The limit lies somewhere between 3 and 9 frames of rest, on top of the one frame that the
    // loop steps after its last move.
    const std::pair<int, bool> cases[] = {{0, true}, {3, true}, {9, false}, {30, false}};
    for (const auto& [framesAtRest, glides] : cases) {
        SCOPED_TRACE(testing::Message() << framesAtRest << " frames at rest");
        // Starts far from both edges, so neither resistance nor a spring back can be mistaken for
        // a glide.
        view->setContentOffset({0, -1000});
        touchDown({200, 100});
        for (float y = 130; y <= 250; y += 30) {
            touchMove({200, y});
            step();
        }
        step(framesAtRest);
        const float released = offset();
        touchUp({200, 250});
        stepSeconds(2);
        EXPECT_EQ(offset() > released + 100, glides) << "from " << released << " to " << offset();
        if (!glides) EXPECT_EQ(offset(), released);
    }

    view->setContentOffset({0, -1000});
    dragBy({200, 100}, {0, 30});
    touchUp({200, 150});
    // A few frames only, so that the glide is still running when the next finger lands.
    step(5);
    touchDown({200, 200});
    step(30);
    const float held = offset();
    touchUp({200, 200});
    stepSeconds(2);
    EXPECT_EQ(offset(), held) << "a finger that lands on the glide holds it, and lets go of it still";
}

TEST_F(ScrollViewTest, PastAnEdgeTheContentResistsAndThenSpringsBack) {
    dragBy({200, 0}, {0, 10});
    touchMove({200, 130});
    EXPECT_FLOAT_EQ(offset(), 45);
    touchMove({200, 1100});
    // However far the finger goes, the overshoot ends at 200 points, half the height of the view.
    EXPECT_EQ(offset(), 200);
    touchUp({200, 1100});
    stepSeconds(0.3f);
    EXPECT_EQ(offset(), 0);

    view->setBounceable(false);
    dragBy({200, 0}, {0, 50});
    // Without bouncing the same kind of drag is held at the edge itself, not merely slowed down.
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, SmallContentSettlesAtTheTopLeft) {
    view->setDirection(Direction::Both);
    view->setContentSize({100, 100});
    // For content smaller than the view the minimum is positive: 400 - 100 = 300, which lines up
    // the top edges. Relocating keeps that height and brings x back to 0, the left edge.
    view->setContentOffset(view->minContainerOffset());
    EXPECT_EQ(offset(), 300);
    view->relocateContainer(true);
    stepSeconds(0.2f);
    EXPECT_EQ(view->getContentOffset(), (Vec2{0, 300}));
}

TEST_F(ScrollViewTest, ATurnedViewIsTouchedAndClippedWhereItIsSeen) {
    openWindow();
    view->addChild(stage::make<stage::ColorLayer>(stage::withAlpha(stage::WHITE)));
    view->setPosition(100, 600);
    // Turned clockwise about its corner at (100, 600), the view covers x from 100 to 500 and y
    // from 200 to 600. The three pixels lie just inside its lower right corner, to the right of it
    // and below it.
    view->setRotation(90);
    EXPECT_THAT(colorAt({490, 210}), LooksLike(stage::WHITE));
    EXPECT_THAT(colorAt({510, 210}), LooksLike(stage::BLACK));
    EXPECT_THAT(colorAt({490, 190}), LooksLike(stage::BLACK));

    // The view's own upward axis now points to the right on the stage, so 50 points to the left
    // count as 50 downwards in the view.
    dragBy({400, 400}, {-50, 0});
    EXPECT_NEAR(offset(), -50, 0.01);
}

TEST_F(ScrollViewTest, ANestedViewShowsOnlyWhatBothWindowsShow) {
    openWindow();
    auto* const inner =
        RotatableScrollView::create({200, 200}, stage::make<stage::ColorLayer>(stage::withAlpha(stage::WHITE)));
    view->addChild(inner);
    // The inner window reaches from 300 to 500 but the outer one ends at 400, so the pixel at 410
    // has to stay black.
    inner->setPosition(300, 0);
    EXPECT_THAT(colorAt({390, 100}), LooksLike(stage::WHITE));
    EXPECT_THAT(colorAt({410, 100}), LooksLike(stage::BLACK));

    // The content now starts at 310 and would cover 390, yet the inner window starts at 410,
    // beyond the outer one. Two windows without overlap must show nothing at all.
    inner->setPosition(410, 0);
    inner->setContentOffset({-100, 0});
    EXPECT_THAT(colorAt({390, 100}), LooksLike(stage::BLACK));
}

TEST_F(ScrollViewTest, ItsDrawStepsNarrowTheScissorToTheViewAndPutBackWhateverWasSet) {
    openWindow();
    stage::Renderer& renderer = director.getRenderer();
    view->setPosition(100, 100);
    const stage::Rect outer{{0, 0}, {300, 300}};
    // Covers both starting states. With no scissor set, the view's own rectangle applies; with one
    // from 0 to 300, only the part shared with a view that starts at 100 is left, 200 points each
    // way.
    for (const std::optional<stage::Rect>& before : {std::optional<stage::Rect>(), std::optional(outer)}) {
        renderer.setScissor(before);
        view->onBeforeDraw(renderer);
        const stage::Rect within = before ? stage::Rect{{100, 100}, {200, 200}} : view->getViewRect();
        EXPECT_EQ(renderer.getScissor(), within);
        view->onAfterDraw(renderer);
        EXPECT_EQ(renderer.getScissor(), before);
    }

    view->setClippingToBounds(false);
    view->onBeforeDraw(renderer);
    // The loop ended with the outer scissor still set, and a view that does not clip leaves it as
    // it is.
    EXPECT_EQ(renderer.getScissor(), outer);
    // Clears the scissor so that it cannot cut off anything drawn later.
    renderer.setScissor(std::nullopt);
}

TEST_F(ScrollViewTest, ADragThatEndsUnseenDoesNotJamTheView) {
    // The finger lifts while the view is hidden, and in the second round while it is out of the
    // scene. Each of the three drags has to move the content by its 10 points, which adds up to
    // -30; a view still waiting for the old finger would fall short.
    dragBy({200, 300}, {0, -10});
    view->setVisible(false);
    touchUp({200, 270});
    view->setVisible(true);

    dragBy({200, 300}, {0, -10});
    view->removeFromParent();
    touchUp({200, 270});
    director.getRunningScene()->addChild(view);

    dragBy({200, 300}, {0, -10});
    EXPECT_EQ(offset(), -30);
}

TEST_F(ScrollViewTest, AnimatedScrollsShareOneStartUnlessTheFirstWasCleanedUp) {
    view->setContentOffset({0, -100}, true);
    step(2);
    // Redirects a scroll that is under way: the log gets no second start, and one finish at the
    // new target.
    view->setContentOffset({0, -300}, true);
    stepSeconds(0.2f);
    EXPECT_EQ(offset(), -300);
    EXPECT_EQ(events.take(), "SF");

    view->setContentOffset({0, -100}, true);
    // Leaving the scene drops the running scroll without a finish. The next one therefore has to
    // report its own start, which gives two starts and a single finish.
    view->removeFromParent();
    director.getRunningScene()->addChild(view);
    step();
    view->setContentOffset({0, -500}, true);
    stepSeconds(0.2f);
    EXPECT_EQ(events.take(), "SSF");
}

TEST_F(ScrollViewTest, APinchScrollsNothingAndForcesTheScaleToOne) {
    view->getContainer()->setScale(2);
    touchDown({100, 100}, 0);
    touchDown({200, 100}, 1);
    touchMove({300, 100}, 1);
    EXPECT_EQ(view->getZoomScale(), 1);
    EXPECT_EQ(events.take(), "Z");

    const float before = offset();
    touchUp({300, 100}, 1);
    // The finger left over from the pinch moves 100 points, far more than the slack, and still
    // must not turn into a drag.
    touchMove({100, 50}, 0);
    touchMove({100, 0}, 0);
    EXPECT_EQ(offset(), before);
}

class ScrollViewWheelTest : public ScrollViewTest {
protected:
    ScrollViewWheelTest() {
        auto* const listener = stage::make<stage::TouchListener>();
        // Returning true takes the turn. The node sits at z order -1, so the counter rises only
        // when the view in front has let the turn pass.
        listener->onWheel = [this](Vec2, Vec2) { return ++passedBy, true; };
        auto* const behind = stage::make<stage::Node>();
        behind->addListener(listener);
        director.getRunningScene()->addChild(behind, -1);
    }

    int passedBy = 0;  ///< Turns that reached what lies behind the view.
};

TEST_F(ScrollViewWheelTest, AWheelDragsTheContentAlongTheViewsAxesWithinItsEdges) {
    struct Case {
        const char* name;
        Direction direction;
        stage::Size content;
        Vec2 from;
        Vec2 at;
        Vec2 drag;
        Vec2 offset;
    };
    // Each row gives the starting offset, the wheel's position and its motion, then the offset
    // expected. Motion is added along the view's axes and clamped: -1550 - 100 stops at -1600, and
    // -50 + 100 stops at 0. On a sideways view an upright motion counts with its sign reversed, so
    // 100 up takes -800 to -900.
    const Case cases[] = {
        {"down", Direction::Vertical, {400, 2000}, {0, -800}, {200, 200}, {0, -100}, {0, -900}},
        {"up", Direction::Vertical, {400, 2000}, {0, -800}, {200, 200}, {0, 100}, {0, -700}},
        {"to the bottom, and not past it", Direction::Vertical, {400, 2000}, {0, -50}, {200, 200}, {0, 100}, {0, 0}},
        {"to the top, and not past it",
         Direction::Vertical,
         {400, 2000},
         {0, -1550},
         {200, 200},
         {0, -100},
         {0, -1600}},
        {"across the axis", Direction::Vertical, {400, 2000}, {0, -800}, {200, 200}, {100, 0}, {0, -800}},
        {"upright, on a sideways view", Direction::Horizontal, {2000, 400}, {-800, 0}, {200, 200}, {0, 100}, {-900, 0}},
        {"on a view of both axes", Direction::Both, {2000, 2000}, {-800, -800}, {200, 200}, {30, -40}, {-770, -840}},
        {"on content that is smaller than the view",
         Direction::Vertical,
         {400, 100},
         {0, 300},
         {200, 200},
         {0, -100},
         {0, 300}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        view->setDirection(row.direction);
        view->setContentSize(row.content);
        // Set after the direction and the content size, since both belong to the range that this
        // offset is meant for.
        view->setContentOffset(row.from);
        turnWheel(row.at, row.drag);
        EXPECT_EQ(view->getContentOffset(), row.offset);
        step(30);
        EXPECT_EQ(view->getContentOffset(), row.offset) << "nothing glides or springs back";
    }
    EXPECT_EQ(passedBy, 0) << "the view takes every turn over it, at an edge as well";

    view->setContentSize({400, 2000});
    view->setContentOffset({0, -800});
    // The view ends at a height of 400, so a turn at 500 misses it and reaches the listener
    // behind.
    turnWheel({200, 500}, {0, -100});
    EXPECT_EQ(passedBy, 1) << "beside the view";
    EXPECT_EQ(offset(), -800);
}

// As a list drawn upright over a level that the device has turned.
TEST_F(ScrollViewWheelTest, AWheelOverATurnedViewDragsItAlongItsOwnAxis) {
    view->setPosition(100, 600);
    view->setRotation(90);
    turnWheel({400, 400}, {-50, 0});
    EXPECT_NEAR(offset(), -50, 0.01);
    // Downwards on the stage is sideways in the turned view. The content stays put, but the view
    // still takes the turn, so nothing reaches the node behind.
    turnWheel({400, 400}, {0, -50});
    EXPECT_NEAR(offset(), -50, 0.01) << "across its axis";
    EXPECT_EQ(passedBy, 0);
}

TEST_F(ScrollViewWheelTest, AWheelPassesAHiddenOrSwitchedOffViewAndLeavesAFingersDragAlone) {
    view->setContentOffset({0, -800});
    view->setVisible(false);
    turnWheel({200, 200}, {0, -100});
    view->setVisible(true);
    view->setWheelEnabled(false);
    turnWheel({200, 200}, {0, -100});
    EXPECT_EQ(passedBy, 2);
    EXPECT_EQ(offset(), -800);

    view->setWheelEnabled(true);
    dragBy({200, 100}, {0, 50});
    // The drag has brought -800 to -750. The turn is taken, as the unchanged count at the end
    // shows, but does not move the content under the finger.
    turnWheel({200, 200}, {0, -100});
    EXPECT_EQ(offset(), -750) << "under a finger";
    touchUp({200, 170});
    turnWheel({200, 200}, {0, -100});
    const float stopped = offset();
    step(10);
    EXPECT_EQ(offset(), stopped) << "the turn ends the glide";
    EXPECT_EQ(passedBy, 2);
}

// Sorted because the container need not hold its cells in the order of their rows. The cast
// requires that the container has no children other than cells.
std::vector<int> shownRows(const RotatableTableView& table) {
    std::vector<int> rows;
    for (stage::Node* cell : table.getContainer()->getChildren())
        rows.push_back(static_cast<RotatableTableViewCell*>(cell)->getIdx());
    std::ranges::sort(rows);
    return rows;
}

class TableViewTest : public StageTest {
protected:
    TableViewTest() {
        rows.count = 100;
        table = RotatableTableView::create(&rows, {300, 220});
        table->setVerticalFillOrder(RotatableTableView::VerticalFillOrder::TopDown);
        table->setTableViewDelegate(&events);
        director.getRunningScene()->addChild(table);
    }
    // The table holds pointers to rows and events, which are destroyed before the base class
    // cleans up, so it has to leave the scene first.
    ~TableViewTest() override { table->removeFromParent(); }

    void scrollBy(float points) { table->setContentOffset(table->getContentOffset() + Vec2{0, points}); }

    // The table does not notice a new count by itself; reloading makes it ask its source again.
    void reloadWith(int count) {
        rows.count = count;
        table->reloadData();
    }

    TableRows rows;
    EventLog events;
    RotatableTableView* table = nullptr;
};

TEST_F(TableViewTest, OnlyTheRowsInViewHaveCellsAndThoseAreReused) {
    // Rows are 50 points high, so a table of 220 shows four whole rows and part of a fifth, with
    // row 0 starting at 220 - 50 = 170.
    EXPECT_THAT(shownRows(*table), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_EQ(table->cellAtIndex(0)->getWorldPosition(), (Vec2{0, 170}));
    // The view now spans 510 to 730 points below the top of the list, which touches rows 10 to 14.
    // Going back by 100 gives 410 to 630, rows 8 to 12.
    scrollBy(510);
    EXPECT_THAT(shownRows(*table), ElementsAre(10, 11, 12, 13, 14));
    scrollBy(-100);
    EXPECT_THAT(shownRows(*table), ElementsAre(8, 9, 10, 11, 12));
    // Three different sets of rows were shown with the five cells made for the first set.
    EXPECT_EQ(rows.cellsMade, 5);

    reloadWith(2);
    EXPECT_THAT(shownRows(*table), ElementsAre(0, 1));
    reloadWith(0);
    // Scrolling an empty table must not ask for a row either.
    scrollBy(10);
    EXPECT_THAT(shownRows(*table), IsEmpty());
}

TEST_F(TableViewTest, OnlyAnUndisturbedTapReportsItsRow) {
    const Vec2 secondRow{100, 150};
    // Each case happens between the press and the release on row 1. A second finger beside the
    // table, at x 500, changes nothing; one on the table, a move, a reload or hiding the table
    // still ends the highlight but reports no tap. Hiding comes last because nothing shows the
    // table again.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] {}, "H1U1T1"},
        {[] {
             touchDown({500, 50}, 1), touchUp({500, 50}, 1);
         },
         "H1U1T1"},
        {[] {
             touchDown({100, 50}, 1), touchUp({100, 50}, 1);
         },
         "H1U1"},
        {[] {
             touchMove({100, 170});
         },
         "H1U1"},
        {[&] { table->reloadData(); }, "H1U1"},
        {[&] { table->setVisible(false); }, "H1U1"},
    };
    for (const auto& [meanwhile, expected] : cases) {
        touchDown(secondRow);
        meanwhile();
        touchUp(secondRow);
        EXPECT_EQ(events.take(), expected);
    }
}

// The store, the inbox and the lists of friends are tables, and glide as the map does.
TEST_F(TableViewTest, AListHeldStillBeforeTheFingerLiftsStaysPut) {
    touchDown({100, 50});
    for (float y = 80; y <= 200; y += 30) {
        touchMove({100, y});
        step();
    }
    step(30);
    const Vec2 released = table->getContentOffset();
    touchUp({100, 200});
    stepSeconds(2);
    EXPECT_EQ(table->getContentOffset(), released);
}

TEST_F(TableViewTest, TheSpaceAroundTheRowsIsNoRow) {
    // Two rows take up only the top 100 of the 220 points, from 120 upwards, so a tap at 50 hits
    // none in either fill order.
    reloadWith(2);
    tapAt({100, 50});
    table->setVerticalFillOrder(RotatableTableView::VerticalFillOrder::BottomUp);
    tapAt({100, 50});
    EXPECT_EQ(events.take(), "");
    // Filling from the bottom puts row 0 below row 1 but leaves both at the top of the table, so
    // 150 falls into row 0, which spans 120 to 170.
    tapAt({100, 150});
    EXPECT_EQ(events.take(), "H0U0T0");
}

TEST_F(TableViewTest, NewRowsWaitForAReloadOrAnInsertion) {
    reloadWith(3);
    // Only the source knows of the fourth row so far. Scrolling lays out cells by the count from
    // the last reload, so row 3 does not appear.
    rows.count = 4;
    scrollBy(30);
    EXPECT_THAT(shownRows(*table), ElementsAre(0, 1, 2));

    const RotatableTableViewCell* const second = table->cellAtIndex(1);
    // The source has to hold the new count before the call, here and at the removal below. The
    // cell that showed row 1 is kept and renumbered to 2, and the removal of row 0 then takes it
    // back to 1.
    table->insertCellAtIndex(1);
    EXPECT_EQ(table->cellAtIndex(2), second);
    EXPECT_THAT(shownRows(*table), ElementsAre(0, 1, 2, 3));

    rows.count = 3;
    table->removeCellAtIndex(0);
    EXPECT_EQ(table->cellAtIndex(1), second);
    EXPECT_THAT(shownRows(*table), ElementsAre(0, 1, 2));
}

}  // namespace
}  // namespace engine
