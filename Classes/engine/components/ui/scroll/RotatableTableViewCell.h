#pragma once

#include "stage/scene/Node.h"

/// The node that shows one row of a table. It is placed by its lower left corner, and reused for other rows.
class RotatableTableViewCell : public stage::Node {
public:
    static constexpr int INVALID_INDEX = -1;

    /// Goes at the end of the frame unless somebody takes it.
    static RotatableTableViewCell* create() { return stage::make<RotatableTableViewCell>(); }

    int getIdx() const { return mIndex; }
    void setIdx(int index) { mIndex = index; }
    void reset() { mIndex = INVALID_INDEX; }

private:
    int mIndex = INVALID_INDEX;
};
