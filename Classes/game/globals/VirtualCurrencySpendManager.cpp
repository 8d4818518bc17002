/*
 * Spends tokens, first from a temporary balance and otherwise through the payments manager, and
 * can open the token store when the real balance falls short. An unfinished spend is then parked
 * until a purchase finishes, which retries it, or until the store is popped, which drops it. After
 * a purchase the screens involved are closed once the application is active. The parked spend and
 * its purchase listener belong together and are released together.
 */
#include "game/globals/VirtualCurrencySpendManager.h"

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/Navigation.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/purchases/PurchaseDialogs.h"
#include "game/purchases/TokenStoreStateParameters.h"

namespace game {

namespace {

using engine::globals;

constexpr char TOKEN_STORE[] = "states/UI/payments/tokenStoreTableView";

constexpr int STORE_ONLY = 1;
constexpr int STORE_AND_DIALOG = 2;

}  // namespace

std::int64_t VirtualCurrencySpendManager::getDisplayTokenBalance() const {
    return globals().getPaymentsManager().getDisplayTokenBalance() + mTemporaryTokenBalance;
}

void VirtualCurrencySpendManager::setTemporaryTokenBalance(std::int64_t balance) {
    mTemporaryTokenBalance = balance;
    mTemporaryTokenAmountChangedSignal();
}

bool VirtualCurrencySpendManager::trySpendCurrency(std::int64_t amount, const std::string& category,
                                                   const std::string& name, std::weak_ptr<SpentDelegate> onSpent,
                                                   bool openStoreIfShort, bool popOnSuccess) {
    // The current state is noted before any callback runs, because `onSpent` may open another
    // screen and the asker is the one to close.
    Spend spend{
        amount, category, name, std::move(onSpent), popOnSuccess, globals().getStateManager().getCurrentState()};
    if (canSpendTokenAmountWhileOffline(amount)) {
        // The balance drops and its signal fires before the buyer's callback, so listeners already
        // see the reduced amount.
        setTemporaryTokenBalance(mTemporaryTokenBalance - amount);
        onPurchaseSuccess(spend, true);
        return true;
    }

    engine::PaymentsManager& payments = globals().getPaymentsManager();
    if (!globals().getDeviceInfoManager().isOnline() || !payments.hasStarted()) {
        onPurchaseFail();
        return false;
    }
    // Only real tokens count here. For a cost of 50 with 30 in hand, 20 are missing and the store
    // is asked for 20. An exact balance gives 0 and goes on to the spend.
    if (const std::int64_t missing = amount - payments.getRealTokenBalance(); missing > 0) {
        // The caller gets false although the spend may still succeed after a purchase. Its
        // `onSpent` delegate is what reports that later success.
        if (openStoreIfShort) openTokenStore(std::move(spend), missing);
        return false;
    }

    const std::string level = std::to_string(gameGlobals().getLevelProgressionManager().getLastPlayedLevelNumber());
    if (!payments.consumeTokenAmount(amount, category, name, level)) {
        onPurchaseFail();
        return false;
    }
    onPurchaseSuccess(spend, false);
    return true;
}

void VirtualCurrencySpendManager::onPurchaseSuccess(const Spend& spend, bool fromTemporary) {
    engine::invokeIfWanted(spend.onSpent, fromTemporary);
    mPurchaseSucceededSignal();
    if (spend.popOnSuccess) globals().getStateManager().closeState(spend.asker.lock());
}

void VirtualCurrencySpendManager::onPurchaseFail() { engine::pushSceneState(purchaseDialogs::NO_INTERNET); }

void VirtualCurrencySpendManager::openTokenStore(Spend spend, std::int64_t tokensNeeded) {
    mPendingSpend = std::move(spend);
    // Read before the push, so that it names the screen beneath the store and not the store
    // itself.
    mStateBelowStore = globals().getStateManager().getCurrentState();
    const auto store = engine::pushSceneState(TOKEN_STORE, std::make_shared<TokenStoreStateParameters>(tokensNeeded));
    mTokenStore = store;
    store->getOnPoppedSignal().connect<&VirtualCurrencySpendManager::onTokenStorePopped>(this);
    globals().getPaymentsManager().onPurchaseFinished().connectOnce<&VirtualCurrencySpendManager::onPurchaseFinished>(
        this);
}

void VirtualCurrencySpendManager::onTokenStorePopped(engine::SceneState* store) {
    store->getOnPoppedSignal().disconnect<&VirtualCurrencySpendManager::onTokenStorePopped>(this);
    // The result is discarded on purpose: leaving the store abandons the spend, and a later
    // purchase elsewhere must not trigger it.
    takePendingSpend();
}

VirtualCurrencySpendManager::Spend VirtualCurrencySpendManager::takePendingSpend() {
    globals().getPaymentsManager().onPurchaseFinished().disconnect<&VirtualCurrencySpendManager::onPurchaseFinished>(
        this);
    // Leaves an empty spend behind, which also lets go of the delegate and the asker.
    return std::exchange(mPendingSpend, {});
}

void VirtualCurrencySpendManager::onPurchaseFinished() {
    // Taken, so that a second purchase before the store closes cannot pay for it again.
    const Spend spend = takePendingSpend();
    // The retry neither opens a second store nor closes the current state, which by now may be the
    // store. The original `popOnSuccess` decides below whether the asking screen closes too.
    if (trySpendCurrency(spend.amount, spend.category, spend.name, spend.onSpent, false, false)) {
        showPurchaseConfirmationStateOnApplicationActive(mTokenStore.lock(),
                                                         spend.popOnSuccess ? STORE_AND_DIALOG : STORE_ONLY);
    } else {
        // The dialog that tells of the failure may lie on top of the store, and must stay.
        showPurchaseConfirmationStateOnApplicationActive(mTokenStore.lock(), STORE_ONLY);
    }
}

// The states are named, not taken from the top: by the time a purchase ends, the store may have gone, or another
// screen may lie over it.
void VirtualCurrencySpendManager::showPurchaseConfirmationStateOnApplicationActive(
    const std::shared_ptr<engine::IState>& store, int statesToPop) {
    // Until the player is back, they may close these states themselves and open others, which must stay.
    mStatesToClose.clear();
    // The count works as a threshold: 1 closes the store alone, and 2 also closes the state
    // beneath it.
    if (statesToPop >= STORE_ONLY) mStatesToClose.emplace_back(store);
    if (statesToPop >= STORE_AND_DIALOG) mStatesToClose.push_back(mStateBelowStore);
    if (globals().getDeviceInfoManager().isApplicationActive()) {
        for (const auto& closing : mStatesToClose) {
            // A state that has already gone locks to null, fails the cast and is skipped.
            if (const auto state = std::dynamic_pointer_cast<engine::SceneState>(closing.lock()))
                state->setLeaving(true);
        }
        engine::UIUtilities::runAtNextStep(this, [this] { pushPurchaseConfirmationState(); });
    } else {
        globals()
            .getApplicationManager()
            .getApplicationBecomeActiveSignal()
            .connectOnce<&VirtualCurrencySpendManager::pushPurchaseConfirmationState>(this);
    }
}

void VirtualCurrencySpendManager::pushPurchaseConfirmationState() {
    // A purchase that ended while the application was inactive may have left this connected.
    // Without the disconnect, the next activation would run it again.
    globals()
        .getApplicationManager()
        .getApplicationBecomeActiveSignal()
        .disconnect<&VirtualCurrencySpendManager::pushPurchaseConfirmationState>(this);

    engine::StateManager& states = globals().getStateManager();
    // The list is emptied before the first close, so anything that closing sets off finds no stale
    // entries. The store goes first, then the state beneath it.
    for (const auto& open : std::exchange(mStatesToClose, {})) states.closeState(open.lock());
}

}  // namespace game
