/*
 * Fills the gifting table from its own copy of the friend list, taken when the data source is
 * constructed. A tap on a row sends a request through GiftingManager, and the answer returns to
 * tableCellTouchedRequestCallback. On success that removes the friends named in the answer, then
 * redraws the table or, when no one is left, closes its state.
 */
#include "game/gifting/GiftingTableViewDataSource.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "game/gifting/GiftTableViewCellComponent.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/GiftingManager.h"
#include "game/globals/RequestInboxManager.h"
#include "game/requests/RequestInboxUtilities.h"
#include "game/requests/RequestTracking.h"

namespace game {

namespace tracking = engine::tracking;
using engine::globals;
using Vocabulary = RequestInboxUtilities;

REGISTER_SERIALIZED_TYPE(GiftingTableViewDataSource);

GiftingTableViewDataSource::GiftingTableViewDataSource()
    : mFriendList(gameGlobals().getGiftingManager().getGiftingFriends()),
      mRequestCallback(
          GiftingManager::SendDelegate::create<&GiftingTableViewDataSource::tableCellTouchedRequestCallback>(this)) {
    // A change in the inbox only redraws the rows; it does not fetch the friends again from
    // GiftingManager.
    gameGlobals()
        .getRequestInboxManager()
        .getInboxRequestsModifiedSignal()
        .connect<&GiftingTableViewDataSource::reloadTableView>(this);
}

RotatableTableViewCell* GiftingTableViewDataSource::tableCellAtIndex(RotatableTableView* table, int index) {
    ENGINE_ASSERT(index < std::ssize(mFriendList), "Too many cells for friends in the gifting table");

    // A used cell has lost the placeholder for the name, so it is let go.
    table->dequeueCell();
    RotatableTableViewCell* const cell = createCell(GIFT_CELL);
    auto& view = objectOf(cell).requireComponent<GiftTableViewCellComponent>(
        "Request view cells should have a RequestViewCellComponent");
    view.populateDataForFriend(mFriendList[index]);
    // A friend counts as surfaced once a row is built for them, tapped or not, and is marked again
    // whenever the row is rebuilt.
    gameGlobals().getGiftingManager().markFriendAsSurfaced(mFriendList[index].id);
    return cell;
}

void GiftingTableViewDataSource::tableCellTouched(RotatableTableView* table, RotatableTableViewCell* cell) {
    // Must come before the send, because the callback needs the remembered table to reload it or
    // to close its state.
    rememberTable(table);
    globals().getTrackManager().logCount(tracking::FLOWS, tracking::GIFTING, tracking::REQUEST, tracking::CLICK,
                                         tracking::PLAYER, "", tracking::ONE);
    // What goes out is the row's index, not a friend's id, so the manager has to count its friends
    // in the same order as these rows.
    gameGlobals().getGiftingManager().sendToFriendAt(cell->getIdx(), mRequestCallback);
}

void GiftingTableViewDataSource::tableCellTouchedRequestCallback(const engine::RequestManager::requestArgs& args,
                                                                 int code) {
    trackSelectorRequest(args, code, tracking::GIFTING, tracking::GIFT_SENT,
                         Vocabulary::getStringIdentifierForRequestType(args.answeredType));
    if (code != engine::RESULT_SUCCESS) return;

    // Friends are matched by id, because rows may have moved since the tap. With rows A, B and C,
    // an answer that names B leaves A and C, and C moves from index 2 to 1. An id that is no
    // longer listed removes nothing.
    for (const std::string& id : args.friendIds) {
        gameGlobals().getGiftingManager().markFriendAsSent(id);
        std::erase_if(mFriendList, [&id](const auto& listed) { return listed.id == id; });
    }
    if (mFriendList.empty()) {
        globals().getStateManager().closeState(getTableState());
    } else {
        reloadTable();
    }
}

}  // namespace game
