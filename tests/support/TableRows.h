/*
 * Gives a table `count` interchangeable cells, reusing those the table has let go before making
 * more, so that a test can compare `cellsMade` with `count` and read the touched rows from `taps`.
 */
#pragma once

#include <vector>

#include "engine/components/ui/scroll/SerializedTableViewDataSource.h"

namespace support {

/// A table's data source of empty rows, 50 high, which remembers the taps.
struct TableRows : engine::SerializedTableViewDataSource {
    static constexpr stage::Size ROW_SIZE{300, 50};

    stage::Size cellSizeForTable(RotatableTableView*) override { return ROW_SIZE; }
    int numberOfCellsInTableView(RotatableTableView*) override { return count; }
    void tableCellTouched(RotatableTableView*, RotatableTableViewCell* cell) override {
        taps.push_back(cell->getIdx());
    }

    RotatableTableViewCell* tableCellAtIndex(RotatableTableView* table, int) override {
        if (RotatableTableViewCell* const used = table->dequeueCell()) return used;
        ++cellsMade;
        return RotatableTableViewCell::create();
    }

    // Serialized data can set only `count`; the other two fields are results for the test.
    void registerSerializedMembers() override { registerMember<&TableRows::count>("Count"); }

    int count = 0;
    int cellsMade = 0;
    std::vector<int> taps;
};

}  // namespace support
