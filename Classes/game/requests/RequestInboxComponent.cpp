/*
 * Keeps the parts around the inbox table in step with the login state, the inbox and the Facebook
 * incentive. Enabling the component sets up the label, the buttons and the offer together; later
 * changes to the inbox update the label and buttons and put the offer away. Analytics gets its
 * flow and phylum names from the same test that decides about the offer, so the two agree.
 */
#include "game/requests/RequestInboxComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "game/UI/Views.h"
#include "game/globals/FacebookIncentiveManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"

namespace game {

using engine::globals;

namespace {

bool isConnected() { return globals().getAuthManager().isFBAuthenticated(); }

// Eligibility alone is not enough: a player who is already connected gets no offer, even if the
// incentive manager still reports them as eligible.
bool isIncentiveOnOffer() {
    return !isConnected() && gameGlobals().getFacebookIncentiveManager().isEligibleForIncentive();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(RequestInboxComponent);

void RequestInboxComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&RequestInboxComponent::mConnectToFacebookText>("ConnectToFacebookText");
    registerMember<&RequestInboxComponent::mNoNewMessagesText>("NoNewMessagesText");
    registerMember<&RequestInboxComponent::mIncentiveFlowName>("IncentiveFlowName");
    registerMember<&RequestInboxComponent::mNonIncentiveFlowName>("NonIncentiveFlowName");
    registerMember<&RequestInboxComponent::mIncentivePhylumName>("IncentivePhylumName");
    registerMember<&RequestInboxComponent::mNonIncentivePhylumName>("NonIncentivePhylumName");
    registerMember<&RequestInboxComponent::mNoRequestsLabel>("NoRequestsLabel");
    registerMember<&RequestInboxComponent::mIncentivizedFacebookCellTokenLabel>("IncentivizedFacebookCellTokenLabel");
    registerMember<&RequestInboxComponent::mIncentivizedFacebookCell>("IncentivizedFacebookCell");
    registerMember<&RequestInboxComponent::mAcceptAllButton>("AcceptAllButton");
    registerMember<&RequestInboxComponent::mDisabledAcceptAllButton>("DisabledAcceptAllButton");
}

void RequestInboxComponent::onInitialize() {
    ENGINE_ASSERT(mNoRequestsLabel, "NoRequestsLabel should have a LabelComponent");
    // Has to be set up before onEnabled or a change to the inbox can detach the offer, which is
    // why the signals are connected below it.
    mIncentiveView = engine::DetachableView(mIncentivizedFacebookCell);

    const auto& modified = gameGlobals().getRequestInboxManager().getInboxRequestsModifiedSignal();
    modified.connect<&RequestInboxComponent::updateTableContents>(this);
    modified.connect<&RequestInboxComponent::updateButtonState>(this);

    if (mIncentivizedFacebookCellTokenLabel) {
        const int reward = gameGlobals().getFacebookIncentiveManager().getIncentiveRewardAmount();
        // A reward of 3 reads as "+3".
        mIncentivizedFacebookCellTokenLabel->setString("+" + std::to_string(reward), true);
    }
    // Handed over as functions and not as finished texts, because the names change once the player
    // connects or stops being eligible.
    offerText(*this, "RequestInboxComponent::flowName", [this] { return getFlowName(); });
    offerText(*this, "RequestInboxComponent::phylumName", [this] { return getPhylumName(); });
}

void RequestInboxComponent::onEnabled() {
    // Enabling may come before onInitialize, when the label has not been checked and
    // mIncentiveView does not yet hold the offer's cell.
    if (!hasBeenInitialized()) return;
    updateNoRequestsLabel();
    updateButtonState();
    if (isIncentiveOnOffer()) {
        // Has to follow updateNoRequestsLabel, which enables the label for an empty inbox. The
        // offer takes its place, so the two are not shown together.
        mNoRequestsLabel->setEnabled(false);
    } else {
        mIncentiveView.detach();
    }
}

void RequestInboxComponent::updateTableContents() {
    updateNoRequestsLabel();
    // Detached without asking whether the incentive is still on offer, so the first change to the
    // inbox ends it for this view. It can run again on later changes.
    mIncentiveView.detach();
}

void RequestInboxComponent::updateNoRequestsLabel() {
    mNoRequestsLabel->setString(isConnected() ? mNoNewMessagesText : mConnectToFacebookText, true);
    mNoRequestsLabel->setEnabled(gameGlobals().getRequestInboxManager().getAllInboxRequests().empty());
}

void RequestInboxComponent::updateButtonState() {
    const bool canAccept = gameGlobals().getRequestInboxManager().canAcceptAnyRequests();
    // At most one of the two buttons shows. A connected player sees the first if something can be
    // accepted and the second if not; without a connection both are hidden and take no touches.
    engine::setShownAndTouchable(mAcceptAllButton, isConnected() && canAccept);
    engine::setShownAndTouchable(mDisabledAcceptAllButton, isConnected() && !canAccept);
}

const std::string& RequestInboxComponent::getFlowName() const {
    return isIncentiveOnOffer() ? mIncentiveFlowName : mNonIncentiveFlowName;
}

const std::string& RequestInboxComponent::getPhylumName() const {
    return isIncentiveOnOffer() ? mIncentivePhylumName : mNonIncentivePhylumName;
}

}  // namespace game
