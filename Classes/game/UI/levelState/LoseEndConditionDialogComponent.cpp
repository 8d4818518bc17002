/*
 * Shows the offer carried by the state's parameters and passes the player's choice back to it. On
 * entering the scene the dialog takes the offer, connects the buttons, the offer's signal and the
 * network signal, then fills its texts. Leaving the scene undoes those connections through the
 * same offer object, which mDialogData keeps alive. A buy tap locks the buy button until the offer
 * reports that the purchase has started; giving up, by tap or by key, clears the temporary items
 * first.
 */
#include "game/UI/levelState/LoseEndConditionDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/KeyboardComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/TrackingVocabulary.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/BaseLoseEndConditionDialogData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/LevelStatusManagerComponent.h"

namespace game {

namespace tracking = engine::tracking;

namespace {

using Dialog = LoseEndConditionDialogComponent;

}  // namespace

REGISTER_SERIALIZED_TYPE(LoseEndConditionDialogComponent);

void LoseEndConditionDialogComponent::setTitle(const std::string& text) { mTitleLabel->setString(text, true); }

void LoseEndConditionDialogComponent::setSubtitle(const std::string& text) { mSubtitleLabel->setString(text, true); }

void LoseEndConditionDialogComponent::setBuyButtonLabel(const std::string& text) {
    mBuyButtonLabel->setString(text, true);
}

void LoseEndConditionDialogComponent::setTokenCost(int cost) {
    // The number is kept beside the label because the offline check in onBuyTapped needs it.
    mTokenCost = cost;
    mBuyButtonTokenLabel->setString(std::to_string(cost), true);
}

void LoseEndConditionDialogComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Dialog::mTitleLabel>("TitleLabel");
    registerMember<&Dialog::mSubtitleLabel>("SubtitleLabel");
    registerMember<&Dialog::mBuyButton>("BuyButton");
    registerMember<&Dialog::mBuyButtonLabel>("BuyButtonLabel");
    registerMember<&Dialog::mBuyButtonTokenLabel>("BuyButtonTokenLabel");
    registerMember<&Dialog::mGiveUpButton>("GiveUpButton");
}

void LoseEndConditionDialogComponent::onAddedToScene() {
    const auto parameters = getOwner()->getSceneState()->getSceneStateParameters<LoseEndConditionStateParameters>();
    ENGINE_ASSERT(parameters, "Cannot set up dialog correctly without scene parameters");
    // Has to precede the rest: the signals, the texts and the tracking below all read from the
    // offer.
    mDialogData = parameters->getDialogData();

    // A dialog that a purchase closed may come back from the pool.
    getBuyTouch().setEnabled(true);
    getBuyTouch().getTappedSignal().connect<&Dialog::onBuyTapped>(this);
    getGiveUpTouch().getTappedSignal().connect<&Dialog::onGiveUpTapped>(this);
    // The key is optional, but the touch components on both buttons are required.
    if (const auto* const key = mGiveUpButton->getComponent<engine::KeyboardComponent>()) {
        key->getKeyReleasedSignal().connect<&Dialog::onGiveUpKeyReleased>(this);
    }
    mDialogData->getPurchaseStartedSignal().connect<&Dialog::onBuyActionsFinished>(this);

    const auto& device = engine::globals().getDeviceInfoManager();
    device.getNetworkConnectionStatusChangedSignal().connect<&Dialog::onUpdateNetworkStatus>(this);
    // The signal only tells of changes, so the present status is read once here. Otherwise a
    // dialog opened offline would keep the default of true until the connection next changed.
    mIsOnline = device.isOnline();

    setTitle(mDialogData->getTitle());
    setSubtitle(mDialogData->getSubtitle());
    setBuyButtonLabel(mDialogData->getBuyButtonLabel());
    setTokenCost(mDialogData->getTokenCost());
    // Comes after mDialogData is set, since the event takes its names and level stats from the
    // offer.
    trackDialog(tracking::VIEW);
}

void LoseEndConditionDialogComponent::onRemovedFromScene() {
    // Mirrors onAddedToScene one for one. A connection left behind would be doubled when a pooled
    // dialog is added again.
    getBuyTouch().getTappedSignal().disconnect<&Dialog::onBuyTapped>(this);
    getGiveUpTouch().getTappedSignal().disconnect<&Dialog::onGiveUpTapped>(this);
    if (const auto* const key = mGiveUpButton->getComponent<engine::KeyboardComponent>()) {
        key->getKeyReleasedSignal().disconnect<&Dialog::onGiveUpKeyReleased>(this);
    }
    mDialogData->getPurchaseStartedSignal().disconnect<&Dialog::onBuyActionsFinished>(this);
    const auto& device = engine::globals().getDeviceInfoManager();
    device.getNetworkConnectionStatusChangedSignal().disconnect<&Dialog::onUpdateNetworkStatus>(this);
    trackDialog(tracking::CLOSE);
}

void LoseEndConditionDialogComponent::onBuyTapped() {
    // Online, the spend manager is not asked at all. Offline, the tap is dropped when the manager
    // refuses the cost, and the button stays enabled for another try.
    if (!mIsOnline && !gameGlobals().getVirtualCurrencySpendManager().canSpendTokenAmountWhileOffline(mTokenCost))
        return;
    // The purchase begins at the next step; until then a second tap would buy again.
    getBuyTouch().setEnabled(false);
    mDialogData->onBuyButtonTapped();
}

// Ends the lock set in onBuyTapped, so the offer can be bought from the same dialog again if it
// stays open.
void LoseEndConditionDialogComponent::onBuyActionsFinished() { getBuyTouch().setEnabled(true); }

void LoseEndConditionDialogComponent::onGiveUpTapped() {
    // Cleared before the offer is told, so its give-up handling runs with the temporary items
    // already gone.
    gameGlobals().getItemManager().clearTemporaryItems();
    mDialogData->onGiveUpButtonTapped();
}

void LoseEndConditionDialogComponent::onGiveUpKeyReleased(stage::KeyCode key) {
    // Only the Back key gets this extra event; any key released here then gives up exactly as a
    // tap does.
    if (key == stage::KeyCode::Back) {
        engine::globals().getTrackManager().logCount(tracking::FLOWS, mDialogData->getTaxonomyKingdom(), "",
                                                     tracking::ANDROID_BACK, "", "", tracking::ONE);
    }
    onGiveUpTapped();
}

engine::TouchComponent& LoseEndConditionDialogComponent::getBuyTouch() const {
    return mBuyButton->requireComponent<engine::TouchComponent>("No TouchComponent defined for the purchase button!");
}

engine::TouchComponent& LoseEndConditionDialogComponent::getGiveUpTouch() const {
    return mGiveUpButton->requireComponent<engine::TouchComponent>("No TouchComponent defined for the give up button!");
}

void LoseEndConditionDialogComponent::trackDialog(const char* action) const {
    // The level name, latest extra purchase and stats are read at the time of the call, so the
    // close event can differ from the view event.
    const LevelStatusManagerComponent& status = mDialogData->getLevelStatus();
    engine::globals().getTrackManager().logCount(tracking::FLOWS, mDialogData->getTaxonomyKingdom(), tracking::DIALOG,
                                                 action, status.getCurrentLevelName(), status.getLatestExtraPurchase(),
                                                 tracking::ONE, status.getLevelStatsAttribute());
}

}  // namespace game
