/*
 * Carries out the two answers to the last offer. Giving up just fires a signal, while buying is
 * queued on the level status manager and then passed to the spend manager. Derived records supply
 * the price and the delegate for the result.
 */
#include "game/configData/BaseLoseEndConditionDialogData.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"

namespace game {

void BaseLoseEndConditionDialogData::onGiveUpButtonTapped() {
    // The game mode drops its handle when it hears this.
    const auto keepAlive = shared_from_this();
    mGiveUpSignal();
}

void BaseLoseEndConditionDialogData::schedulePurchase(std::function<void()> purchase) {
    mLevelStatus->runAtNextStep([keepAlive = shared_from_this(), purchase = std::move(purchase)] { purchase(); });
}

void BaseLoseEndConditionDialogData::tryPurchase(const std::string& purchaseName,
                                                 std::shared_ptr<engine::Delegate<bool>> onSpent) {
    constexpr bool OPEN_STORE_IF_SHORT = true;
    constexpr bool POP_ON_SUCCESS = true;
    // The member keeps the delegate alive beyond this call. A further attempt replaces it and
    // drops this record's hold on the earlier one.
    mSpentDelegate = std::move(onSpent);
    gameGlobals().getVirtualCurrencySpendManager().trySpendCurrency(getTokenCost(), purchaseName, "", mSpentDelegate,
                                                                    OPEN_STORE_IF_SHORT, POP_ON_SUCCESS);
    mPurchaseStartedSignal();
}

}  // namespace game
