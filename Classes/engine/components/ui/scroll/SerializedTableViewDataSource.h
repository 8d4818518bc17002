#pragma once

#include "engine/components/ui/scroll/RotatableTableView.h"
#include "engine/messages/MessageReceiver.h"
#include "engine/serialization/Serialized.h"

namespace engine {

/// The base of the data sources that a scene file can give to a `TableViewComponent`.
class SerializedTableViewDataSource : public Serialized, public RotatableTableViewDataSource, public MessageReceiver {
public:
    virtual void tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) = 0;
};

}  // namespace engine
