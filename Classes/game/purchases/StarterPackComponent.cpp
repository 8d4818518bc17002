/*
 * Fills the starter pack's dialog from the payments catalogue and takes the player through buying
 * it. On first joining the scene it finds the offer by the configured code, keeps a copy in
 * mOffer, and shows it with or without an item. A tap on the buy button locks the dialog and
 * starts the purchase; the payment signals connected in onInitialize() then either close the
 * dialog or unlock it for another try. Whatever ends a purchase must also release mInputLock.
 */
#include "game/purchases/StarterPackComponent.h"

#include <algorithm>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/components/transitions/PopStateButtonComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/bridge/android/CrittercismManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "game/UI/Views.h"
#include "game/configData/BaseItem.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/PowerUpItem.h"
#include "game/configData/StarterPackBundleData.h"
#include "game/configData/StarterPackSpawnData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/purchases/PurchaseDialogs.h"
#include "game/purchases/StarterPackStateParameters.h"

namespace game {

using engine::globals;

namespace {

using Item = engine::PaymentsManager::SendaroPaymentsItem;

/// Each way of presenting the pack is a group in which its token label is a grandchild.
void removeGroupOf(const engine::LabelComponent* tokenLabel) {
    tokenLabel->getOwner()->getParent()->getParent()->removeFromParent();
}

/// Empty for an item that the player can use already.
std::string describeUnlock(const BaseItem& item) {
    const std::string name = engine::StringUtilities::replaceSymbol(item.getName(), PowerUpItem::POWERUP_DIRECTORY, "");
    const int level = static_cast<int>(ConfigDataUtilities::getLevelWhenPowerupUnlocks(name));
    const LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    // Having the level as the highest unlocked one is not enough, unless it was also the last one
    // played. For an item of level 12 with 12 as the highest, the text appears if level 11 was
    // played last and stays empty if level 12 was. With 13 as the highest it is empty either way.
    const bool isLocked = level >= progression.getHighestUnlockedLevelNumberOfAllCities() &&
                          level != progression.getLastPlayedLevelNumber();
    return isLocked ? "Unlocks at level " + std::to_string(level) : "";
}

}  // namespace

REGISTER_SERIALIZED_TYPE(StarterPackComponent);

void StarterPackComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&StarterPackComponent::mValuePropTitleTop>("ValuePropTitleTop");
    registerMember<&StarterPackComponent::mValuePropTitleBottom>("ValuePropTitleBottom");
    registerMember<&StarterPackComponent::mValuePropPrice>("ValuePropPrice");
    registerMember<&StarterPackComponent::mTokensOnlyAmount>("TokensOnlyAmount");
    registerMember<&StarterPackComponent::mTokensWithItemAmount>("TokensWithItemAmount");
    registerMember<&StarterPackComponent::mItemAmount>("ItemAmount");
    registerMember<&StarterPackComponent::mItemUnlock>("ItemUnlock");
    registerMember<&StarterPackComponent::mTokensOnlyImg>("TokensOnlyImg");
    registerMember<&StarterPackComponent::mTokensWithItemImg>("TokensWithItemImg");
    registerMember<&StarterPackComponent::mItemImg>("ItemImg");
    registerMember<&StarterPackComponent::mBuyButton>("BuyButton");
    registerMember<&StarterPackComponent::mGreyBg>("GreyBg");
    registerMember<&StarterPackComponent::mCloseButton>("CloseButton");
    registerMember<&StarterPackComponent::mSpinner>("Spinner");
    registerMember<&StarterPackComponent::mPurchaseSuccessfulTriggers>("PurchaseSuccessfulTriggers");
}

void StarterPackComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    offerText(*this, "StarterPackComponent::vaspId", getVaspIdFromStartPackBundleData);
    offerText(*this, "StarterPackComponent::popLocation", [this] { return mPopLocation; });
    getOwner()->getSceneState()->getOnStateParametersSetSignal().connect<&StarterPackComponent::onStateParametersSet>(
        this);
    mSpinner->setVisible(false);

    const engine::PaymentsManager& payments = globals().getPaymentsManager();
    payments.onPurchaseFinished().connect<&StarterPackComponent::onPurchaseFinished>(this);
    payments.onPurchaseError().connect<&StarterPackComponent::onPurchaseError>(this);
    payments.onPurchaseCancel().connect<&StarterPackComponent::onPurchaseCancel>(this);
    // After a warning the outcome may take days.
    payments.onPurchaseWarning().connect<&StarterPackComponent::onPurchaseCancel>(this);
}

void StarterPackComponent::onStateParametersSet(engine::SceneState* state) {
    const auto parameters = state->getSceneStateParameters<StarterPackStateParameters>();
    mPopLocation = parameters ? parameters->getPopLocation() : "";
}

const std::string& StarterPackComponent::getVaspIdFromStartPackBundleData() {
    return engine::config<StarterPackBundleData>(StarterPackSpawnData::BUNDLE_DATA_PATH).getVaspId();
}

void StarterPackComponent::onAddedToScene() {
    // Runs once, as the setup removes one presentation for good and connects the buy button; a
    // second run after a return to the scene would repeat both.
    if (std::exchange(mIsSetUp, true)) return;

    const std::vector<Item> catalog = globals().getPaymentsManager().getCatalog();
    const auto offer = std::ranges::find(catalog, getVaspIdFromStartPackBundleData(), &Item::code);
    // Copied because the catalogue is a local vector, while onBuyTapped() needs the code after it
    // is gone.
    if (offer != catalog.end()) mOffer = *offer;

    // Missing or unreadable extra data yields no item, and the pack is then shown as tokens alone.
    if (const auto item = BundledItem::fromExtraData(parseXDataJson(mOffer.extraData))) {
        tokensWithItemSetup(*item);
    } else {
        tokensOnlySetup();
    }
    commonSetup();
}

Json::Value StarterPackComponent::parseXDataJson(const std::string& text) {
    // Empty text counts as a pack without an item and gives a null value with no log entry. Text
    // that fails to parse gives the same value, but is reported first.
    if (text.empty()) return {};
    std::string errors;
    if (auto value = engine::JsonUtilities::parse(text, &errors)) return std::move(*value);

    engine::CrittercismManager::leaveBreadcrumb(text);
    LOG(Error) << "The starter pack's extra data is not JSON: " << errors;
    return {};
}

void StarterPackComponent::tokensOnlySetup() {
    removeGroupOf(mTokensWithItemAmount);
    mTokensOnlyAmount->setString("x" + mOffer.tokenAmount, true);
}

void StarterPackComponent::tokensWithItemSetup(const BundledItem& item) {
    removeGroupOf(mTokensOnlyAmount);
    mTokensWithItemAmount->setString("x" + mOffer.tokenAmount, true);
    mItemAmount->setString("x" + std::to_string(item.amount), true);
    mItemImg->setTexture(item.definition->getSpritePath(), item.definition->getAtlasPath());
    mItemUnlock->setString(describeUnlock(*item.definition), true);
}

void StarterPackComponent::commonSetup() {
    const std::string& description = mOffer.localizedDescription;
    // Splits at the first blank: "Big Starter Pack" becomes "Big" on top and "Starter Pack" below.
    // A description of one word has no blank, so both labels show the whole of it.
    const std::size_t blank = description.find(' ');
    mValuePropTitleTop->setString(description.substr(0, blank), true);
    mValuePropTitleBottom->setString(blank == std::string::npos ? description : description.substr(blank + 1), true);
    mValuePropPrice->setString(mOffer.getDisplayPrice(), true);
    mBuyButton->getTappedSignal().connect<&StarterPackComponent::onBuyTapped>(this);
}

// Keeps the controls, the spinner and the input lock in step, so that the dialog is either fully
// usable or visibly waiting.
void StarterPackComponent::setInteractability(bool isInteractable) {
    mBuyButton->setEnabled(isInteractable);
    engine::setTouchable(mCloseButton->getOwner(), isInteractable);
    mGreyBg->setEnabled(isInteractable);
    mSpinner->setVisible(!isInteractable);
    if (isInteractable) {
        mInputLock.reset();
    } else {
        mInputLock.emplace();
    }
}

void StarterPackComponent::onBuyTapped() {
    // Comes before the purchase starts, since an answer may arrive during the call, as it does
    // when payments have not started and onPurchaseError() is called directly. Locking afterwards
    // would undo the unlocking and leave the dialog stuck.
    setInteractability(false);
    engine::PaymentsManager& payments = globals().getPaymentsManager();
    if (payments.hasStarted()) {
        payments.purchase(mOffer.code);
    } else {
        onPurchaseError();
    }
}

void StarterPackComponent::onPurchaseFinished(const engine::PaymentsManager::SendaroPaymentsPurchasedItem& purchase) {
    // The signal reports purchases of other items too, so the code must match. Cancel and error
    // handlers get no item code here and rely on isPurchaseRunning() instead.
    if (purchase.itemCode != getVaspIdFromStartPackBundleData() || !getOwner()->isInScene()) return;
    mSpinner->setVisible(false);
    gameGlobals().getVirtualCurrencySpendManager().showPurchaseConfirmationStateOnApplicationActive(nullptr, 0);
    // The input lock is held until the close button has been invoked, so that no tap gets in
    // between.
    mCloseButton->invoke();
    mInputLock.reset();
}

void StarterPackComponent::onPurchaseCancel() {
    // Also runs on a purchase warning, which frees the dialog without showing an error.
    if (isPurchaseRunning()) setInteractability(true);
}

void StarterPackComponent::onPurchaseError() {
    if (!isPurchaseRunning()) return;
    setInteractability(true);
    // The dialog is unlocked first and the error state follows a step later, so its input is not
    // held up by this dialog's lock.
    engine::UIUtilities::runAtNextStep(this, pushErrorState);
}

void StarterPackComponent::pushErrorState() { engine::pushSceneState(purchaseDialogs::ERROR); }

}  // namespace game
