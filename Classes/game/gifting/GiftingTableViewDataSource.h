#pragma once

#include <memory>
#include <vector>

#include "engine/globals/friendManager/FriendManager.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "game/UI/SceneCellDataSource.h"

namespace game {

/// The friends to whom the player is invited to send a life. A tap sends one, and takes the row away.
class GiftingTableViewDataSource : public SceneCellDataSource {
public:
    static constexpr char GIFT_CELL[] = "objects/UI/gifting/sendRequestCell";

    GiftingTableViewDataSource();

    int numberOfCellsInTableView(RotatableTableView*) override { return static_cast<int>(mFriendList.size()); }
    RotatableTableViewCell* tableCellAtIndex(RotatableTableView* table, int index) override;
    void tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) override;

    /// Does nothing before the first tap.
    void reloadTableView() { reloadTable(); }

private:
    void tableCellTouchedRequestCallback(const engine::RequestManager::requestArgs& args, int code);

    std::vector<engine::FriendManager::FacebookFriendUserData> mFriendList;
    std::shared_ptr<engine::RequestManager::SendDelegate> mRequestCallback;
};

}  // namespace game
