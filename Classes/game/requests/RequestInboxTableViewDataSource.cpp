/*
 * Supplies the inbox table with rows and turns a tap on one into an answer to its request. A tap
 * is matched to a request by id, copied into an Acceptance and performed; the answer returns
 * through that Acceptance to the callback, which updates the inbox and the statistics. Until then
 * mAwaited blocks further taps. Changes to the inbox reload the table through a task on the UI
 * thread, so rows and inbox can differ for a moment.
 */
#include "game/requests/RequestInboxTableViewDataSource.h"

#include <algorithm>

#include "engine/components/touch/KeyboardComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"
#include "game/requests/RequestInboxTableViewCellComponent.h"
#include "game/requests/RequestInboxUtilities.h"

namespace game {

namespace tracking = engine::tracking;
using engine::globals;
using Vocabulary = RequestInboxUtilities;

namespace {

constexpr char CELL_SCENE[] = "objects/requests/requestInboxTableViewCell";

RequestInboxManager& inbox() { return gameGlobals().getRequestInboxManager(); }

RequestInboxTableViewCellComponent& viewOf(const engine::SceneObject& cellObject) {
    return cellObject.requireComponent<RequestInboxTableViewCellComponent>(
        "Request inbox table view cells should have a RequestInboxTableViewCellComponent");
}

}  // namespace

/// Ties the answers to one tap to its request. A gift is answered twice, the second time perhaps after other taps.
class RequestInboxTableViewDataSource::Acceptance : public virtual engine::Liveness {
public:
    using SendDelegate = engine::RequestManager::SendDelegate;

    Acceptance(RequestInboxTableViewDataSource& source, Request request)
        : mSource(source), mRequest(std::move(request)) {}

    const Request& getRequest() const { return mRequest; }
    void perform() const { Vocabulary::performActionForRequest(mRequest, mDelegate); }

private:
    void onAnswer(const RequestArgs& args, int code) { mSource.tableCellTouchedRequestCallback(*this, args, code); }

    RequestInboxTableViewDataSource& mSource;
    // A copy, since the inbox may drop or move its own entry before the last answer arrives.
    Request mRequest;
    std::shared_ptr<SendDelegate> mDelegate = SendDelegate::create<&Acceptance::onAnswer>(this);
};

REGISTER_SERIALIZED_TYPE(RequestInboxTableViewDataSource);

RequestInboxTableViewDataSource::RequestInboxTableViewDataSource() {
    inbox().getInboxRequestsModifiedSignal().connect<&RequestInboxTableViewDataSource::reloadTableView>(this);
}

// Defined here because the header only declares Acceptance, and destroying the unique_ptrs needs
// the complete type.
RequestInboxTableViewDataSource::~RequestInboxTableViewDataSource() = default;

void RequestInboxTableViewDataSource::registerSerializedMembers() {
    SceneCellDataSource::registerSerializedMembers();
    registerMember<&RequestInboxTableViewDataSource::mMaxNumberOfCells>("MaxNumberOfCells");
}

void RequestInboxTableViewDataSource::reloadTableView() {
    engine::UIUtilities::runOnUiThread(this, [this] { reloadTable(); });
}

int RequestInboxTableViewDataSource::numberOfCellsInTableView(RotatableTableView* table) {
    rememberTable(table);
    // With a maximum of 50, 20 requests give 20 rows and 70 give 50. The last of those is the
    // summary row, so the cell's start index for hidden requests has to be one less than this
    // maximum.
    return std::min(inbox().getTotalNumberOfRequests(), mMaxNumberOfCells);
}

RotatableTableViewCell* RequestInboxTableViewDataSource::tableCellAtIndex(RotatableTableView* table, int index) {
    RotatableTableViewCell* const cell = reuseOrCreateCell(table, CELL_SCENE);
    viewOf(objectOf(cell)).populateDataForIndex(index);
    return cell;
}

void RequestInboxTableViewDataSource::tableCellTouched(RotatableTableView*, RotatableTableViewCell* cell) {
    if (mAwaited || cell->getIdx() == RotatableTableViewCell::INVALID_INDEX) return;
    if (!globals().getDeviceInfoManager().isOnline() || !engine::KeyboardComponent::getAllInputKeysEnable()) return;

    const auto& requests = inbox().getAllInboxRequests();
    // The last row is a summary only when the inbox holds more than fits. With 60 requests and a
    // maximum of 50, index 49 is ignored; with exactly 50 it shows a real request and can be
    // tapped.
    const bool isOverflowRow = std::ssize(requests) > mMaxNumberOfCells && cell->getIdx() == mMaxNumberOfCells - 1;
    if (isOverflowRow) return;

    // The rows follow the inbox a frame late, so the cell's index may be another request's by now.
    const auto request = std::ranges::find(requests, viewOf(objectOf(cell)).getRequestId(), &Request::id);
    // A request that has left the inbox since the row was drawn is not found, and the tap does
    // nothing.
    if (request != requests.end() && Vocabulary::shouldBeEnabled(request->type)) accept(*request);
}

void RequestInboxTableViewDataSource::accept(const Request& request) {
    // Set before perform, because an answer that came during the call would find nothing to clear,
    // and the later assignment would block taps for good. The Acceptance stays in the list after
    // its answer, since a gift's second one still needs it; growing the list moves only the
    // pointers, so mAwaited stays valid.
    mAwaited = mAcceptances.emplace_back(std::make_unique<Acceptance>(*this, request)).get();
    mAwaited->perform();
}

void RequestInboxTableViewDataSource::tableCellTouchedRequestCallback(const Acceptance& acceptance,
                                                                      const RequestArgs& args, int code) {
    using Type = engine::RequestManager::Type;
    const bool hasSucceeded = code == engine::RESULT_SUCCESS;
    if (hasSucceeded) {
        globals().getTrackManager().logCount(tracking::FLOWS, tracking::INBOX, tracking::REQUEST, tracking::CLICK,
                                             engine::RequestManager::getNameForRequestType(args.answeredType), "",
                                             tracking::ONE);
    }
    // A gift's life has been taken whether or not one goes back.
    if (hasSucceeded || args.answeredType == Type::GiftSend) inbox().deleteFBRequest(acceptance.getRequest());
    if (hasSucceeded && args.answeredType == Type::LivesRequest) {
        // Counts friends and not answers: one answer that names two friends adds 2.
        globals().getUserStatsManager().incrementStat(RequestInboxManager::LIVES_SENT_STAT,
                                                      static_cast<int>(args.friendIds.size()));
    }

    Vocabulary::onFinishedHandlingRequestAction(args, code);
    // Only the awaited tap lifts the block. If gift A has had its first answer and the player has
    // since tapped B, A's second answer finds B in mAwaited and leaves it there. Comparing
    // addresses works because no Acceptance is freed while the data source lives, so none is
    // reused.
    if (mAwaited == &acceptance) mAwaited = nullptr;
}

}  // namespace game
