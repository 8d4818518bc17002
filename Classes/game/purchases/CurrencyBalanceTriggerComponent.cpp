/*
 * Compares the displayed token balance with the last one seen and plays the list that fits the
 * direction of the change. Four payment signals lead to triggerIfBalanceChanged(), which keeps
 * mLastBalance up to date.
 */
#include "game/purchases/CurrencyBalanceTriggerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(CurrencyBalanceTriggerComponent);

void CurrencyBalanceTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&CurrencyBalanceTriggerComponent::mBalanceChangedTriggers>("BalanceChangedTriggers");
    registerReadOnlyMember<&CurrencyBalanceTriggerComponent::mBalanceIncreasedTriggers>("BalanceIncreasedTriggers");
    registerReadOnlyMember<&CurrencyBalanceTriggerComponent::mBalanceDecreasedTriggers>("BalanceDecreasedTriggers");
}

void CurrencyBalanceTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    const engine::PaymentsManager& payments = globals().getPaymentsManager();
    payments.onSync().connect<&CurrencyBalanceTriggerComponent::onVaspSync>(this);
    payments.onBalanceSync().connect<&CurrencyBalanceTriggerComponent::triggerIfBalanceChanged>(this);
    payments.onTransactionFinished().connect<&CurrencyBalanceTriggerComponent::triggerIfBalanceChanged>(this);
    payments.onPurchaseFinished().connect<&CurrencyBalanceTriggerComponent::onPurchaseFinished>(this);
}

// Takes a new starting value, so that changes made while the component was disabled play nothing
// later.
void CurrencyBalanceTriggerComponent::onEnabled() {
    mLastBalance = globals().getPaymentsManager().getDisplayTokenBalance();
}

void CurrencyBalanceTriggerComponent::triggerIfBalanceChanged() {
    if (!isEnabled() || !getOwner()->isInSceneAndRunning()) return;
    const std::int64_t balance = globals().getPaymentsManager().getDisplayTokenBalance();
    // Storing the new balance at once means that several signals about one purchase play a list
    // once: going from 100 to 150, the first sees a rise and the next compares 150 with 150.
    const std::int64_t previous = std::exchange(mLastBalance, balance);
    if (balance == previous) return;

    const auto& directed = balance > previous ? mBalanceIncreasedTriggers : mBalanceDecreasedTriggers;
    // When both the directed list and the general one are empty, nothing plays.
    const auto& triggers = directed.empty() ? mBalanceChangedTriggers : directed;
    if (!triggers.empty()) trigger(triggers);
}

}  // namespace game
