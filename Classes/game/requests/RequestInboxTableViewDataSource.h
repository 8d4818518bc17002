#pragma once

#include <memory>
#include <vector>

#include "engine/globals/requestManager/RequestManager.h"
#include "game/UI/SceneCellDataSource.h"

namespace game {

/// The rows of the inbox. A tap accepts the request that its row shows, one at a time.
class RequestInboxTableViewDataSource : public SceneCellDataSource {
public:
    RequestInboxTableViewDataSource();
    ~RequestInboxTableViewDataSource() override;

    int numberOfCellsInTableView(RotatableTableView* table) override;
    RotatableTableViewCell* tableCellAtIndex(RotatableTableView* table, int index) override;
    void tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) override;

    /// In the next frame, since the inbox may change in the middle of a cell's own update.
    void reloadTableView();

protected:
    void registerSerializedMembers() override;

private:
    using Request = engine::RequestManager::request;
    using RequestArgs = engine::RequestManager::requestArgs;
    class Acceptance;

    void accept(const Request& request);
    void tableCellTouchedRequestCallback(const Acceptance& acceptance, const RequestArgs& args, int code);

    int mMaxNumberOfCells = 50;
    std::vector<std::unique_ptr<Acceptance>> mAcceptances;
    const Acceptance* mAwaited = nullptr;  ///< Taps are ignored until this one has been answered.
};

}  // namespace game
