#pragma once

#include <cstdint>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace game {

/// Plays a list when the token balance rises or falls.
class CurrencyBalanceTriggerComponent : public engine::BaseTriggerComponent {
public:
    void triggerIfBalanceChanged();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onEnabled() override;

private:
    void onVaspSync(bool) { triggerIfBalanceChanged(); }
    void onPurchaseFinished(const engine::PaymentsManager::SendaroPaymentsPurchasedItem&) { triggerIfBalanceChanged(); }

    engine::MessageTriggers mBalanceChangedTriggers;  ///< Stands in for whichever of the other two is empty.
    engine::MessageTriggers mBalanceIncreasedTriggers;
    engine::MessageTriggers mBalanceDecreasedTriggers;
    std::int64_t mLastBalance = 0;
};

}  // namespace game
