#pragma once

#include "engine/globals/Globals.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace engine {
class PaymentsManager;
}

namespace game {

/// Calls `Method` after everything that may have changed the economy's token balance.
template <auto Method, typename Listener>
void connectToTokenBalance(Listener* listener) {
    const engine::PaymentsManager& payments = engine::globals().getPaymentsManager();
    payments.onSync().connect<Method>(listener);
    payments.onBalanceSync().connect<Method>(listener);
    payments.onTransactionFinished().connect<Method>(listener);
    payments.onPurchaseFinished().connect<Method>(listener);
}

}  // namespace game
