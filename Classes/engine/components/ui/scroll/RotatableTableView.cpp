/*
 * Shows a long list with cells for the rows in sight, recycling those that scroll away. The table
 * is its own scroll delegate: a change of offset reaches scrollViewDidScroll(), which turns the
 * window into a range of rows, and showRows() frees cells outside it and asks the data source for
 * missing ones. mUsedCells stays sorted by index and mShownIndices mirrors it, so a cell's index
 * must be set before it is added and still be right when it is removed. Row positions have to be
 * rebuilt before the content size, which is read from them.
 */
#include "engine/components/ui/scroll/RotatableTableView.h"

#include <algorithm>

using stage::Touch;
using stage::Vec2;

RotatableTableView* RotatableTableView::create(RotatableTableViewDataSource* dataSource, stage::Size viewSize,
                                               stage::Node* container) {
    auto* const table = stage::make<RotatableTableView>(dataSource, viewSize, container);
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

RotatableTableView::RotatableTableView(RotatableTableViewDataSource* dataSource, stage::Size viewSize,
                                       stage::Node* container)
    : RotatableScrollView(viewSize, container), mDataSource(dataSource) {
    setDirection(Direction::Vertical);
    setDelegate(this);
}

void RotatableTableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (std::exchange(mVerticalFillOrder, order) != order && !mUsedCells.empty()) reloadData();
}

void RotatableTableView::reloadData() {
    while (!mUsedCells.empty()) _moveCellOutOfSight(mUsedCells.front());
    // Makes _updateContentSize() see a change of direction, which sends the content back to its
    // starting offset.
    mOldDirection = Direction::None;
    _updateCellPositions();
    _updateContentSize();
    scrollViewDidScroll(this);
}

void RotatableTableView::updateCellAtIndex(int index) {
    if (index < 0 || index >= getNumberOfRows()) return;
    // Freed first, so that the data source can get this very cell back from dequeueCell().
    if (Cell* const old = cellAtIndex(index)) _moveCellOutOfSight(old);

    Cell* const cell = mDataSource->tableCellAtIndex(this, index);
    // The index comes before the insertion, which sorts by it.
    _setIndexForCell(index, cell);
    _addCellIfNecessary(cell);
}

void RotatableTableView::insertCellAtIndex(int index) {
    if (index >= 0 && index < mDataSource->numberOfCellsInTableView(this)) shiftRows(index, 1);
}

void RotatableTableView::removeCellAtIndex(int index) {
    Cell* const cell = cellAtIndex(index);
    if (!cell || index >= mDataSource->numberOfCellsInTableView(this)) return;
    // Has to leave before the shift, in which the row behind it takes over its index.
    _moveCellOutOfSight(cell);
    shiftRows(index, -1);
}

void RotatableTableView::shiftRows(int first, int by) {
    // With top-down rows, content growing from 500 to 550 takes an offset of -300 to -300 + 500 -
    // 550 = -350. In a view of 200 both show the very top, so the rows do not jump.
    const float oldHeight = getContentSize().height;
    _updateCellPositions();
    _updateContentSize();
    // The offset counts from the bottom, but it is the first row that must stay where it is.
    if (isTopDown()) getContainer()->setPositionY(getContentOffset().y + oldHeight - getContentSize().height);

    mShownIndices.clear();
    // Walks a copy because _moveCellOutOfSight() erases from mUsedCells. The shift keeps the cells
    // in order, so the list needs no new sort.
    for (const auto& cell : std::vector(mUsedCells)) {
        const int index = cell->getIdx() + (cell->getIdx() >= first ? by : 0);
        if (index < getNumberOfRows()) {
            _setIndexForCell(index, cell);
            mShownIndices.insert(index);
        } else {
            // Removal erases the cell's index from mShownIndices. Under its old number, say 4, it
            // would strike out the cell just renumbered from 3 to 4, and that row would be filled
            // twice.
            cell->setIdx(index);
            _moveCellOutOfSight(cell);
        }
    }
    scrollViewDidScroll(this);
}

RotatableTableViewCell* RotatableTableView::cellAtIndex(int index) const {
    const auto found = std::ranges::find(mUsedCells, index, &Cell::getIdx);
    return found == mUsedCells.end() ? nullptr : found->get();
}

RotatableTableViewCell* RotatableTableView::dequeueCell() {
    if (mFreeCells.empty()) return nullptr;
    Cell* const cell = mFreeCells.front();
    // The caller gets a bare pointer, so the cell must outlive the list's reference, which the
    // next line drops.
    cell->keepUntilFrameEnd();
    mFreeCells.pop_front();
    return cell;
}

void RotatableTableView::scrollViewDidScroll(RotatableScrollView*) {
    if (getNumberOfRows() == 0) return;
    if (mTableViewDelegate) mTableViewDelegate->scrollViewDidScroll(this);

    const stage::Size view = getViewSize();
    Vec2 start = -getContentOffset();
    Vec2 end = start + Vec2{view.width / getContainer()->getScaleX(), view.height / getContainer()->getScaleY()};
    // The first top-down row has the largest y, so the upper edge of the window is where the range
    // begins.
    if (isTopDown()) std::swap(start.y, end.y);

    const auto rowAt = [this](Vec2 point) {
        const int index = _indexFromOffset(point);
        return index == Cell::INVALID_INDEX ? getNumberOfRows() - 1 : index;
    };
    showRows(rowAt(start), rowAt(end));
}

void RotatableTableView::showRows(int first, int last) {
    while (!mUsedCells.empty() && mUsedCells.front()->getIdx() < first) _moveCellOutOfSight(mUsedCells.front());

    // The cells of rows that the data source has lost stay until it reloads.
    const int rows = getNumberOfRows();
    // Taking cells off the two ends is enough because mUsedCells is sorted.
    while (!mUsedCells.empty() && mUsedCells.back()->getIdx() > last && mUsedCells.back()->getIdx() < rows) {
        _moveCellOutOfSight(mUsedCells.back());
    }
    for (int index = first; index <= last; ++index) {
        if (!mShownIndices.contains(index)) updateCellAtIndex(index);
    }
}

int RotatableTableView::getNumberOfRows() {
    // Positions hold one entry more than there are rows. Taking the smaller count keeps lookups in
    // range when the data source has changed before a reload: six positions and a source that now
    // reports seven rows give 5.
    const int rowsWithPositions = static_cast<int>(mCellPositions.size()) - 1;
    return std::max(0, std::min(mDataSource->numberOfCellsInTableView(this), rowsWithPositions));
}

void RotatableTableView::_updateCellPositions() {
    const int rows = mDataSource->numberOfCellsInTableView(this);
    // Running sums: rows of 50, 80 and 50 give 0, 50, 130, 180. Row 1 spans 50 to 130, and the
    // last entry is the length of the whole list.
    mCellPositions.assign(1, 0.0f);
    for (int index = 0; index < rows; ++index) {
        const stage::Size size = mDataSource->tableCellSizeForIndex(this, index);
        mCellPositions.push_back(mCellPositions.back() + alongRows({size.width, size.height}));
    }
}

void RotatableTableView::_updateContentSize() {
    stage::Size size;
    if (getNumberOfRows() > 0) {
        size = getViewSize();
        (isHorizontal() ? size.width : size.height) = mCellPositions.back();
    }
    setContentSize(size);

    // With the direction unchanged the offset is left alone, so a new size does not lose the
    // player's place.
    if (std::exchange(mOldDirection, getDirection()) != getDirection()) {
        setContentOffset({0.0f, isHorizontal() ? 0.0f : minContainerOffset().y});
    }
}

Vec2 RotatableTableView::__offsetFromIndex(int index) const {
    // The index may equal the number of rows, which gives the end of the last row;
    // __indexFromOffset() relies on that.
    const float position = mCellPositions[static_cast<std::size_t>(index)];
    return isHorizontal() ? Vec2{position, 0.0f} : Vec2{0.0f, position};
}

Vec2 RotatableTableView::_offsetFromIndex(int index) {
    // Top-down, the result is the row's lower edge: in content of 180, a row of 80 that starts 50
    // from the top lands at 180 - 50 - 80 = 50.
    Vec2 offset = __offsetFromIndex(index);
    if (isTopDown())
        offset.y = getContentSize().height - offset.y - mDataSource->tableCellSizeForIndex(this, index).height;
    return offset;
}

// What lies before the first row counts as that row; what lies behind the last one has no index.
int RotatableTableView::__indexFromOffset(Vec2 offset) {
    const float position = alongRows(offset);
    int low = 0;
    int high = getNumberOfRows() - 1;
    if (high < 0) return Cell::INVALID_INDEX;

    // Both ends of a row count as inside it, so a position on a border goes to whichever neighbour
    // is probed first. With ten rows of 50, position 200 finds row 4, but 100 finds row 1.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (position < alongRows(__offsetFromIndex(middle))) {
            high = middle - 1;
        } else if (position > alongRows(__offsetFromIndex(middle + 1))) {
            low = middle + 1;
        } else {
            return middle;
        }
    }
    // low is still 0 if the search kept moving down, which means a position before the first row;
    // past the last row it has climbed to the number of rows.
    return low == 0 ? 0 : Cell::INVALID_INDEX;
}

Vec2 RotatableTableView::fromFirstRow(Vec2 containerPoint) const {
    // In content of 500, y 500 becomes 0 and y 300 becomes 200, distances that can be compared
    // with mCellPositions.
    return isTopDown() ? Vec2{containerPoint.x, getContentSize().height - containerPoint.y} : containerPoint;
}

void RotatableTableView::_setIndexForCell(int index, Cell* cell) {
    forgetTapPlaces();
    cell->setAnchorPoint({});
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void RotatableTableView::_addCellIfNecessary(Cell* cell) {
    mUsedCells.emplace(std::ranges::upper_bound(mUsedCells, cell->getIdx(), {}, &Cell::getIdx), cell);
    mShownIndices.insert(cell->getIdx());
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
}

void RotatableTableView::_moveCellOutOfSight(Cell* cell) {
    // It is about to stand for another row, which the finger never touched.
    if (cell == mTouchedCell) releaseTouchedCell();
    // Told while the cell still has its index and its place in the container, both of which are
    // needed to know which row is going.
    if (mTableViewDelegate) mTableViewDelegate->tableCellWillRecycle(this, cell);
    forgetTapPlaces();

    mFreeCells.emplace_back(cell);
    std::erase(mUsedCells, cell);
    // Reads the index before reset() is called on the cell.
    mShownIndices.erase(cell->getIdx());
    cell->reset();
    getContainer()->removeChild(cell);
}

bool RotatableTableView::onTouchBegan(Touch* touch) {
    if (!RotatableScrollView::onTouchBegan(touch)) return false;
    if (getNumberOfTouches() == 1) {
        touchCellAt(getContainer()->convertToNodeSpace(touch->getLocation()));
    } else {
        releaseTouchedCell();
    }
    return true;
}

void RotatableTableView::onTouchMoved(Touch* touch) {
    RotatableScrollView::onTouchMoved(touch);
    if (isTouchMoved()) releaseTouchedCell();
}

void RotatableTableView::onTouchEnded(Touch* touch) {
    // Taken first, because both the release and the base class's forgetTouches() clear
    // mTouchedCell. A drag has cleared it already, so its end is not a tap.
    Cell* const cell = mTouchedCell;
    releaseTouchedCell();
    const bool isTap =
        cell && mTableViewDelegate && isVisible() && getViewRect().contains(touch->getLocation()) && takesTap(*touch);
    if (isTap) mTableViewDelegate->tableCellTouched(this, cell);
    RotatableScrollView::onTouchEnded(touch);
}

void RotatableTableView::onTouchCancelled(Touch* touch) {
    RotatableScrollView::onTouchCancelled(touch);
    releaseTouchedCell();
}

void RotatableTableView::forgetTouches() {
    // The base class calls this when the last finger goes, on exit and when touches are switched
    // off, so the highlight ends in those cases too.
    RotatableScrollView::forgetTouches();
    releaseTouchedCell();
}

void RotatableTableView::touchCellAt(Vec2 containerPoint) {
    // The index search counts a point before the first row as row 0, so without this test a touch
    // on the empty space there would highlight that row.
    const bool isBeforeFirstRow = alongRows(fromFirstRow(containerPoint)) < 0.0f;
    mTouchedCell = isBeforeFirstRow ? nullptr : cellAtIndex(_indexFromOffset(containerPoint));
    if (mTouchedCell && mTableViewDelegate) mTableViewDelegate->tableCellHighlight(this, mTouchedCell);
}

void RotatableTableView::releaseTouchedCell() {
    // Cleared before the delegate hears of it, so a handler that leads back here finds nothing and
    // the cell is unhighlighted once.
    Cell* const cell = std::exchange(mTouchedCell, nullptr);
    if (cell && mTableViewDelegate) mTableViewDelegate->tableCellUnhighlight(this, cell);
}
