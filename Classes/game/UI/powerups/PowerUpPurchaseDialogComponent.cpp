/*
 * Fills a dialog from one power-up item, offers the ways to get it and grants it once it is paid
 * for or earned. The item arrives in the scene state's parameters, so nothing can be described
 * before the dialog enters the scene. A tap on the purchase button leads, one step later, to the
 * spend manager, which answers through a delegate. That answer and the tweet message end in the
 * same grant, which then waits for the dialog to be popped. If the state uncovered by the pop has
 * a power-up manager, the item is activated there.
 */
#include "game/UI/powerups/PowerUpPurchaseDialogComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/ui/NetworkButtonComponent.h"
#include "engine/components/utility/ValueRegistryComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/globalValueRegistry/GlobalValueRegistry.h"
#include "engine/scenesCore/SceneState.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/requests/RequestButtonComponent.h"

namespace game {
namespace {

// The assertion guards the object and requireComponent the label on it, so the one message covers
// both cases.
engine::LabelComponent& labelOf(const engine::SceneObject* object, const char* messageIfMissing) {
    ENGINE_ASSERT(object, messageIfMissing);
    return object->requireComponent<engine::LabelComponent>(messageIfMissing);
}

engine::ValueRegistryComponent& valuesOf(const engine::SceneObject& dialog) {
    return dialog.requireComponent<engine::ValueRegistryComponent>(
        "The purchase dialog needs a ValueRegistryComponent");
}

VirtualCurrencySpendManager& spendManager() { return gameGlobals().getVirtualCurrencySpendManager(); }

}  // namespace

REGISTER_SERIALIZED_TYPE(PowerUpPurchaseDialogComponent);

void PowerUpPurchaseDialogComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&PowerUpPurchaseDialogComponent::mQuantityLabel>("QuantityLabel");
    registerMember<&PowerUpPurchaseDialogComponent::mDescriptionLabel>("DescriptionLabel");
    registerMember<&PowerUpPurchaseDialogComponent::mTitleLabel>("TitleLabel");
    registerMember<&PowerUpPurchaseDialogComponent::mPurchaseButton>("PurchaseButton");
    registerMember<&PowerUpPurchaseDialogComponent::mPowerUpViewContainer>("PowerUpViewContainer");
    registerMember<&PowerUpPurchaseDialogComponent::mNumTokensLabel>("NumTokensLabel");
    registerMember<&PowerUpPurchaseDialogComponent::mRequestElementsContainer>("RequestElementsContainer");
    registerMember<&PowerUpPurchaseDialogComponent::mAskFriendsButton>("AskFriendsButton");
    registerMember<&PowerUpPurchaseDialogComponent::mTweetButtonContainer>("TweetButtonContainer");
    registerMember<&PowerUpPurchaseDialogComponent::mPurchaseAttemptTriggers>("PurchaseAttemptTriggers");
}

void PowerUpPurchaseDialogComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    const auto& device = engine::globals().getDeviceInfoManager();
    device.getNetworkConnectionStatusChangedSignal().connect<&PowerUpPurchaseDialogComponent::onUpdateNetworkStatus>(
        this);
    // The signal tells of changes only, so the state at the start is read here.
    mIsOnline = device.isOnline();
}

void PowerUpPurchaseDialogComponent::onAddedToScene() {
    // Comes first, because the steps below use these members without testing them.
    requireMembers();
    const auto parameters =
        getOwner()->getSceneState()->getSceneStateParameters<PurchasePowerUpDialogStateParameters>();
    ENGINE_ASSERT(parameters, "No state parameters defined for level node push button.");
    // The pointer is not owned here. It must stay valid until the dialog has been popped, as
    // onSceneStatePopped still reads the item.
    mPowerUpItem = parameters->getPowerUp();
    mIsPregame = parameters->isPregame();

    // The lambda captures this, so onRemovedFromScene takes the value out of the registry again.
    valuesOf(*getOwner()).registerValue<std::string>(POWER_UP_NAME_VALUE, [this] { return getPowerUpName(); });
    getPurchaseTouch().getTappedSignal().connectOnce<&PowerUpPurchaseDialogComponent::onTapped>(this);
    describePowerUp();
    showWaysToGetIt();

    // Called once by hand, as the signal below fires only when the number of temporary tokens
    // changes.
    overrideNetworkButtonComponentForTempCurrency();
    spendManager()
        .getTemporaryTokenAmountChangedSignal()
        .connect<&PowerUpPurchaseDialogComponent::overrideNetworkButtonComponentForTempCurrency>(this);
}

void PowerUpPurchaseDialogComponent::onRemovedFromScene() {
    spendManager()
        .getTemporaryTokenAmountChangedSignal()
        .disconnect<&PowerUpPurchaseDialogComponent::overrideNetworkButtonComponentForTempCurrency>(this);
    valuesOf(*getOwner()).unregisterValue(POWER_UP_NAME_VALUE);
}

// Valid only after onAddedToScene has set the item.
std::string PowerUpPurchaseDialogComponent::getPowerUpName() const { return mPowerUpItem->getDisplayName(); }

// The offer

void PowerUpPurchaseDialogComponent::requireMembers() const {
    ENGINE_ASSERT(mPowerUpViewContainer, "No art holder setup for the Power Up!");
    ENGINE_ASSERT(mQuantityLabel, "No quantity label setup for the Power Up!");
    ENGINE_ASSERT(mDescriptionLabel, "No description label setup for the Power Up!");
    ENGINE_ASSERT(mTitleLabel, "No title label setup for the Power Up!");
    ENGINE_ASSERT(mPurchaseButton, "No purchase button is defined for the Power Up!");
}

void PowerUpPurchaseDialogComponent::describePowerUp() const {
    const PowerUpItem& item = *mPowerUpItem;
    labelOf(mNumTokensLabel, "No LabelComponent setup for the mNumTokensLabel!")
        .setString(std::to_string(item.getTokenCost()), true);

    // An item with 3 uses shows "x3".
    labelOf(mQuantityLabel, "No LabelComponent setup for the Power Up Quantity!")
        .setString("x" + std::to_string(item.getNumberOfUses()), true);
    // The text is set in any case; the item decides only whether it is seen.
    if (!item.shouldShowDialogQuantityLabel()) mQuantityLabel->setVisible(false);

    auto& description = labelOf(mDescriptionLabel, "No LabelComponent setup for the Power Up Description!");
    // A size of 0 keeps the font size that the label already has.
    if (item.getDialogDescriptionTextSize() != 0)
        description.setFontSize(static_cast<int>(item.getDialogDescriptionTextSize()));
    // The description may refer to registered values, which are put into the text before it is
    // shown.
    description.setString(
        engine::globals().getGlobalValueRegistry().replaceFunctionsWithRegisteredValues(nullptr, item.getDescription()),
        true);

    labelOf(mTitleLabel, "No LabelComponent setup for the Power Up Title!").setString(item.getDisplayName(), true);
    mPowerUpViewContainer->requireComponent<engine::SpriteComponent>("No art holder setup for the Power Up!")
        .setTexture(item.getSpritePath(), item.getAtlasPath());
}

void PowerUpPurchaseDialogComponent::showWaysToGetIt() {
    // An item earned from a request or a tweet is not for sale, so the button is hidden and its
    // touch switched off as well.
    if (mPowerUpItem->isEarnedFromRequest() || mPowerUpItem->isEarnedFromTweet()) {
        mPurchaseButton->setVisible(false);
        getPurchaseTouch().setEnabled(false);
    }

    if (mPowerUpItem->isEarnedFromRequest()) {
        ENGINE_ASSERT(mAskFriendsButton, "No AskFriendsButton is defined for the Power Up!");
        // The button gets the path of the parameters for its request from the item, since the same
        // dialog serves different power-ups.
        mAskFriendsButton
            ->requireComponent<RequestButtonComponent>("The AskFriendsButton needs a RequestButtonComponent")
            .setMFSStateParamsPath(mPowerUpItem->getMFSStateParamsPath());
    } else if (mRequestElementsContainer) {
        // Elements for a way that this item does not offer leave the dialog altogether. The
        // container is optional, so a scene without it works too.
        mRequestElementsContainer->removeFromParent();
    }

    if (mPowerUpItem->isEarnedFromTweet()) {
        // The message goes straight to the handler of a completed purchase, and its bool decides
        // in the same way whether the item is temporary.
        registerMessage<&PowerUpPurchaseDialogComponent::onPowerupPurchased>(MESSAGE_GRANT_TWEET_POWER_UP);
    } else if (mTweetButtonContainer) {
        mTweetButtonContainer->removeFromParent();
    }
}

engine::TouchComponent& PowerUpPurchaseDialogComponent::getPurchaseTouch() const {
    return mPurchaseButton->requireComponent<engine::TouchComponent>(
        "No TouchComponent is defined for the PurchaseButton!");
}

// Temporary tokens can be spent offline, so their owner must not be told to connect first.
void PowerUpPurchaseDialogComponent::overrideNetworkButtonComponentForTempCurrency() {
    mPurchaseButton
        ->requireComponent<engine::NetworkButtonComponent>("The PurchaseButton needs a NetworkButtonComponent")
        .setEnabled(!spendManager().canPurchaseWhileOffline());
}

// The purchase

void PowerUpPurchaseDialogComponent::onTapped() {
    // Keeps a second tap from queuing another purchase before the next step runs.
    getPurchaseTouch().setEnabled(false);
    runAtNextStep([this] { tryPurchasePowerup(); });
}

void PowerUpPurchaseDialogComponent::tryPurchasePowerup() {
    // Fires for each attempt, including one that is given up below for want of a connection.
    trigger(mPurchaseAttemptTriggers);
    // Switched on again before the early return below, so that a failed attempt can be repeated.
    getPurchaseTouch().setEnabled(true);

    const unsigned cost = mPowerUpItem->getTokenCost();
    // Offline, the attempt goes on only if the cost can be spent without a connection. At a cost
    // of 3 the question is asked for 3 tokens, not for whether there are any.
    if (!mIsOnline && !spendManager().canSpendTokenAmountWhileOffline(cost)) return;

    // Each attempt replaces the delegate of the one before; the member holds it while the answer
    // is awaited.
    mPurchaseDelegate = engine::Delegate<bool>::create<&PowerUpPurchaseDialogComponent::onPowerupPurchased>(this);
    // The first text tells purchases before a level from those during one. It has no part in
    // whether the item is activated afterwards.
    spendManager().trySpendCurrency(cost, mIsPregame ? "pregame_powerup" : "ingame_powerup",
                                    mPowerUpItem->getDisplayName(), mPurchaseDelegate, /*openStoreIfShort=*/true,
                                    /*popOnSuccess=*/true);
}

void PowerUpPurchaseDialogComponent::onPowerupPurchased(bool fromTemporaryTokens) {
    ItemManager& items = gameGlobals().getItemManager();
    if (fromTemporaryTokens) {
        // Items paid for with temporary tokens stay temporary themselves and are counted apart
        // from the owned ones.
        items.addToTemporaryItemQuantity(mPowerUpItem->getName(), 1);
    } else {
        items.addToQuantity(mPowerUpItem->getName(), 1, "");
    }
    // Activation waits for the pop, because until then this dialog and not the level is the
    // current state. Without a scene state the item is granted but not activated.
    if (const engine::SceneState* const dialog = getOwner()->getSceneState()) {
        dialog->getOnPoppedSignal().connectOnce<&PowerUpPurchaseDialogComponent::onSceneStatePopped>(this);
    }
}

void PowerUpPurchaseDialogComponent::onSceneStatePopped(engine::SceneState* state) {
    state->getOnPoppedSignal().disconnect<&PowerUpPurchaseDialogComponent::onSceneStatePopped>(this);
    // The pop has made the state underneath current. Over a level its root has a
    // PowerUpManagerComponent and the item is used; over a state without one it stays in the
    // player's stock.
    const auto uncovered =
        std::dynamic_pointer_cast<engine::SceneState>(engine::globals().getStateManager().getCurrentState());
    if (auto* const manager = uncovered ? uncovered->getRoot()->getComponent<PowerUpManagerComponent>() : nullptr) {
        manager->createAndActivatePowerUp(mPowerUpItem->getSceneObjectPath());
    }
}

}  // namespace game
