#pragma once

#include <deque>
#include <set>
#include <vector>

#include "engine/components/ui/scroll/RotatableScrollView.h"
#include "engine/components/ui/scroll/RotatableTableViewCell.h"

class RotatableTableView;

/// Supplies a table's rows. After a change it calls the table's `reloadData`.
class RotatableTableViewDataSource {
public:
    virtual ~RotatableTableViewDataSource() = default;

    /// Override the first for rows of different sizes, else the second.
    virtual stage::Size tableCellSizeForIndex(RotatableTableView* table, int) { return cellSizeForTable(table); }
    virtual stage::Size cellSizeForTable(RotatableTableView*) { return {}; }

    /// Asked when a row comes into view. Try the table's `dequeueCell` before making a new one.
    virtual RotatableTableViewCell* tableCellAtIndex(RotatableTableView* table, int index) = 0;
    virtual int numberOfCellsInTableView(RotatableTableView* table) = 0;
};

/// Hears what happens to a table's cells. Of the scroll notifications, only `scrollViewDidScroll` reaches it.
class RotatableTableViewDelegate : public RotatableScrollViewDelegate {
public:
    virtual void tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) = 0;
    virtual void tableCellHighlight(RotatableTableView*, RotatableTableViewCell*) {}
    virtual void tableCellUnhighlight(RotatableTableView*, RotatableTableViewCell*) {}
    virtual void tableCellWillRecycle(RotatableTableView*, RotatableTableViewCell*) {}
};

/// A scrolling list in which only the rows in view have cells, so that its length costs nothing while it scrolls.
class RotatableTableView : public RotatableScrollView, public RotatableScrollViewDelegate {
public:
    enum class VerticalFillOrder { TopDown = 0, BottomUp = 1 };

    /// Vertical, bottom up, and already filled. It borrows the data source.
    static RotatableTableView* create(RotatableTableViewDataSource* dataSource, stage::Size viewSize,
                                      stage::Node* container = nullptr);

    RotatableTableView(RotatableTableViewDataSource* dataSource, stage::Size viewSize, stage::Node* container);

    void setTableViewDelegate(RotatableTableViewDelegate* delegate) { mTableViewDelegate = delegate; }

    VerticalFillOrder getVerticalFillOrder() const { return mVerticalFillOrder; }
    void setVerticalFillOrder(VerticalFillOrder order);

    /// Asks for everything anew, and scrolls back to the start.
    void reloadData();
    /// Asks for one row's cell anew.
    void updateCellAtIndex(int index);
    /// For a row that the data source has just gained or lost. The other cells are kept.
    void insertCellAtIndex(int index);
    void removeCellAtIndex(int index);

    /// Null for a row that is not in view.
    RotatableTableViewCell* cellAtIndex(int index) const;
    /// The cell that has been out of view longest, or null.
    RotatableTableViewCell* dequeueCell();

    void scrollViewDidScroll(RotatableScrollView* view) override;
    void scrollViewStartedAnimatedScroll(RotatableScrollView*) override {}
    void scrollViewFinishedAnimatedScroll(RotatableScrollView*) override {}
    void scrollViewDidZoom(RotatableScrollView*) override {}

    bool onTouchBegan(stage::Touch* touch) override;
    void onTouchMoved(stage::Touch* touch) override;
    void onTouchEnded(stage::Touch* touch) override;
    void onTouchCancelled(stage::Touch* touch) override;

private:
    using Cell = RotatableTableViewCell;

    void forgetTouches() override;
    void touchCellAt(stage::Vec2 containerPoint);
    void releaseTouchedCell();

    /// Until it is reloaded, the data source may have rows that have no position yet. They do not count.
    int getNumberOfRows();
    bool isHorizontal() const { return getDirection() == Direction::Horizontal; }
    bool isTopDown() const { return mVerticalFillOrder == VerticalFillOrder::TopDown; }

    void _updateCellPositions();
    void _updateContentSize();
    void showRows(int first, int last);
    void shiftRows(int first, int by);

    /// With two underscores, offsets count from row 0; with one, they are in the container's space.
    stage::Vec2 __offsetFromIndex(int index) const;
    stage::Vec2 _offsetFromIndex(int index);
    int __indexFromOffset(stage::Vec2 offset);
    int _indexFromOffset(stage::Vec2 offset) { return __indexFromOffset(fromFirstRow(offset)); }
    stage::Vec2 fromFirstRow(stage::Vec2 containerPoint) const;
    float alongRows(stage::Vec2 offset) const { return isHorizontal() ? offset.x : offset.y; }

    void _setIndexForCell(int index, Cell* cell);
    void _addCellIfNecessary(Cell* cell);
    void _moveCellOutOfSight(Cell* cell);

    RotatableTableViewDataSource* mDataSource;
    RotatableTableViewDelegate* mTableViewDelegate = nullptr;
    VerticalFillOrder mVerticalFillOrder = VerticalFillOrder::BottomUp;
    Direction mOldDirection = Direction::None;  ///< When it differs, the next layout scrolls to the start.

    std::vector<float> mCellPositions;  ///< Where each row starts, and then where the last one ends.
    std::set<int> mShownIndices;
    std::vector<stage::Ref<Cell>> mUsedCells;  ///< By index.
    std::deque<stage::Ref<Cell>> mFreeCells;   ///< Oldest first.
    Cell* mTouchedCell = nullptr;              ///< One of the used cells.
};
