#pragma once

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace engine {
class InitializationManagerComponent;
}

namespace game {

/// Hands over the item that a bought package holds; the economy counts only its tokens.
///
/// No dialog can do this, since a purchase may finish after it has closed, or in a later session.
class BundledItemManager : public engine::BaseGlobal {
public:
    void setupInitializationPhases(engine::InitializationManagerComponent* component) override;

private:
    void initialize();
    void onPurchaseFinished(const engine::PaymentsManager::SendaroPaymentsPurchasedItem& purchase);
};

}  // namespace game
