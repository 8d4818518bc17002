/*
 * Measures one frame of scrolling a table, with 100 rows and with 10,000, and reports the long
 * table's time and its ratio to the short one's. A ratio near 1 means that the cost of a frame
 * hardly depends on the number of rows.
 */
#include "support/Figures.h"
#include "support/Stage.h"
#include "support/TableRows.h"

namespace {

constexpr stage::Size VIEW_SIZE{300, 900};
constexpr int ROUNDS = 30;
constexpr int FRAMES_EACH_WAY = 200;
constexpr float POINTS_PER_FRAME = 10;

/// One frame of scrolling to and fro in the middle of a table.
double frameMicroseconds(int rowCount) {
    support::TableRows rows;
    rows.count = rowCount;
    support::Stage stage;
    auto* const table = RotatableTableView::create(&rows, VIEW_SIZE);
    table->setVerticalFillOrder(RotatableTableView::VerticalFillOrder::TopDown);
    stage.director.getRunningScene()->addChild(table);
    // Each pass moves 200 × 10 = 2000 points one way and the same back, so the next pass starts
    // from here again.
    table->setContentOffset(table->minContainerOffset() / 2);

    const double pass = bench::fastestMilliseconds(ROUNDS, [&] {
        for (const float step : {POINTS_PER_FRAME, -POINTS_PER_FRAME}) {
            for (int frame = 0; frame < FRAMES_EACH_WAY; ++frame) {
                table->setContentOffset(table->getContentOffset() + stage::Vec2{0, step});
                stage.step();
            }
        }
    });
    // A pass has 400 frames, so one of 8 ms gives 20 microseconds a frame.
    return pass * 1000 / (2 * FRAMES_EACH_WAY);
}

}  // namespace

int main() {
    const double shortTable = frameMicroseconds(100);
    const double longTable = frameMicroseconds(10'000);
    bench::report("table.scroll_frame", longTable, "us");
    bench::report("table.scroll_growth", longTable / shortTable, "ratio");
}
