/*
 * Fills one reusable inbox row from the request at its index, or from the number of requests that
 * are left over. A request row remembers its request's id and follows the owner's update signal to
 * count down the time. When the time runs out, it has the inbox clear expired requests and covers
 * itself with a notice. The id is also what the data source uses to find the request behind a tap.
 */
#include "game/requests/RequestInboxTableViewCellComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "game/UI/Views.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"
#include "game/requests/RequestInboxUtilities.h"

namespace game {

using Vocabulary = RequestInboxUtilities;

REGISTER_SERIALIZED_TYPE(RequestInboxTableViewCellComponent);

void RequestInboxTableViewCellComponent::onRegisterSerializedMembers() {
    using Cell = RequestInboxTableViewCellComponent;
    RequestViewCellComponent::onRegisterSerializedMembers();
    registerMember<&Cell::mMoreHiddenRequestsCellStartIndex>("MoreHiddenRequestsCellStartIndex");
    registerMember<&Cell::mDisableCellObject>("DisableCellObject");
    registerMember<&Cell::mDisableCellTitle>("DisableCellTitle");
    registerMember<&Cell::mDisableCellDescription>("DisableCellDescription");
    registerMember<&Cell::mTimeRemainingObject>("TimeRemainingObject");
    registerMember<&Cell::mCellBackgroundWithTimer>("CellBackgroundWithTimer");
    registerMember<&Cell::mTimerIcon>("TimerIcon");
}

void RequestInboxTableViewCellComponent::populateDataForIndex(int index) {
    const auto& requests = gameGlobals().getRequestInboxManager().getAllInboxRequests();
    const int count = static_cast<int>(requests.size());
    ENGINE_ASSERT(index < count, "There exist more cells in the request inbox than there are fb requests!");

    // Rows are reused, and the last request may have expired or been disabled here, so both traces
    // are undone before the row is filled.
    setEnabled(true);
    mDisableCellObject->setVisible(false);
    // The summary row needs at least one request beyond it. With the start at 49, 50 requests give
    // index 49 an ordinary row, since 50 < 50 fails; 60 requests make it read "11 additional
    // messages", which counts the request at 49 itself.
    if (index == mMoreHiddenRequestsCellStartIndex && index + 1 < count) {
        populateAsMoreHiddenRequestsCell(count - index);
    } else {
        populateAsFacebookRequestCell(requests[index]);
    }
}

void RequestInboxTableViewCellComponent::populateAsFacebookRequestCell(const engine::RequestManager::request& request) {
    // Set before anything that shows the time, because showTimeRemaining and updateTimeRemaining
    // look the request up by this id.
    mRequestId = request.id;
    getOwner()->getUpdateSignal().connectOnce<&RequestInboxTableViewCellComponent::updateTimeRemaining>(this);

    std::string iconSprite;
    std::string iconAtlas;
    Vocabulary::getIconFileNameForRequestType(request.type, iconSprite, iconAtlas);
    populate(Vocabulary::getTitleTextForRequestType(request.type), Vocabulary::getDescriptionTextForRequest(request),
             iconSprite, iconAtlas, Vocabulary::shouldExpireRequestType(request.type));
    // Fills in the time now, so that a reused row does not show the last request's time until the
    // next update.
    showTimeRemaining();
    showPictureOf(request.senderId);

    // The data source makes the same test on a tap, so a row covered here cannot be accepted
    // either.
    if (!Vocabulary::shouldBeEnabled(request.type)) {
        showDisabled(Vocabulary::getDisableTitle(request.type), Vocabulary::getDisableDescription(request.type));
    }
}

void RequestInboxTableViewCellComponent::populateAsMoreHiddenRequestsCell(int hiddenCount) {
    // Drops the id of the request that the row showed before, so that a tap or a countdown cannot
    // act on it.
    mRequestId.clear();
    populate("", std::to_string(hiddenCount) + " additional messages", "", "", false);
    hidePicture();
}

void RequestInboxTableViewCellComponent::populate(const std::string& title, const std::string& description,
                                                  const std::string& iconSprite, const std::string& iconAtlas,
                                                  bool hasTimer) {
    // Hides the base class's method of the same name and calls it for the common parts. The two
    // backgrounds are then switched in opposition, so exactly one is enabled.
    RequestViewCellComponent::populate(title, description, iconSprite, iconAtlas, false);
    labelOf(mTimeRemainingObject, "mTimeRemainingObject").setEnabled(hasTimer);
    spriteOf(mCellBackgroundWithTimer, "mCellBackgroundWithTimer").setEnabled(hasTimer);
    spriteOf(mTimerIcon, "mTimerIcon").setEnabled(hasTimer);
    spriteOf(getCellBackground(), "mCellBackgroundWithoutTimer").setEnabled(!hasTimer);
}

void RequestInboxTableViewCellComponent::showDisabled(const std::string& title, const std::string& description) {
    mDisableCellObject->setVisible(true);
    labelOf(mDisableCellTitle, "mDisableCellTitle").setString(title, true);
    labelOf(mDisableCellDescription, "mDisableCellDescription").setString(description, true);
}

void RequestInboxTableViewCellComponent::updateTimeRemaining() {
    RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    // Also ends the updates for requests that never expire: they are connected like the others,
    // and drop out at their first update.
    if (!inbox.doesRequestExpire(mRequestId)) {
        getOwner()->getUpdateSignal().disconnect<&RequestInboxTableViewCellComponent::updateTimeRemaining>(this);
        return;
    }

    showTimeRemaining();
    // Less than one whole second counts as expired, so 1 still shows and 0 ends it. The row covers
    // itself right away and does not wait for the table to be reloaded.
    if (inbox.getTimeRemainingInSecondsForRequestID(mRequestId) < 1) {
        inbox.markAndClearExpiredRequests(false, true);
        setEnabled(false);
        showDisabled("Expired!", "");
    }
}

void RequestInboxTableViewCellComponent::showTimeRemaining() {
    const RequestInboxManager& inbox = gameGlobals().getRequestInboxManager();
    // Asks about this very request, whereas the timer's visibility was chosen by type. A row can
    // therefore have its timer enabled and the text empty.
    const bool isCounting = inbox.doesRequestExpire(mRequestId);
    engine::LabelComponent& label = labelOf(mTimeRemainingObject, "mTimeRemainingObject");
    label.setCount(isCounting ? inbox.getFormattedTimeRemainingForRequestID(mRequestId) : "", false);
}

}  // namespace game
