/*
 * Starts a sync of balance and inventory through the payments manager, without waiting for or
 * checking its outcome.
 */
#include "game/purchases/SyncBalanceOnAddedComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(SyncBalanceOnAddedComponent);

void SyncBalanceOnAddedComponent::onAddedToScene() { globals().getPaymentsManager().syncBalanceAndInventory(); }

}  // namespace game
