#pragma once

#include <memory>
#include <string>

#include "engine/components/ui/scroll/SerializedTableViewDataSource.h"

namespace engine {
class IState;
}

namespace game {

/// The base of the data sources whose rows are all of one size, and each show an object from a scene file.
class SceneCellDataSource : public engine::SerializedTableViewDataSource {
public:
    stage::Size cellSizeForTable(RotatableTableView*) override { return mCellSize; }

protected:
    void registerSerializedMembers() override;

    static RotatableTableViewCell* createCell(const std::string& sceneName);
    static RotatableTableViewCell* reuseOrCreateCell(RotatableTableView* table, const std::string& sceneName);

    /// The object that one of these cells shows.
    static engine::SceneObject& objectOf(const RotatableTableViewCell* cell);

    void rememberTable(RotatableTableView* table) { mTable = table; }

    /// Does nothing before a table has been remembered.
    void reloadTable() const;

    /// The state of the screen that shows the table; empty before a table is remembered or once the screen has gone.
    std::shared_ptr<engine::IState> getTableState() const;

private:
    stage::Size mCellSize;
    RotatableTableView* mTable = nullptr;  ///< Kept alive by the component that owns this.
};

}  // namespace game
