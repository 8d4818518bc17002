/*
 * Listens for finished purchases from the LoadLocalBlob phase on, and adds the item described in a
 * purchase's extra data to the quantities kept by ItemManager.
 */
#include "game/globals/BundledItemManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/InitializationManagerComponent.h"
#include "engine/utilities/JsonUtilities.h"
#include "game/configData/BaseItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/purchases/BundledItem.h"

namespace game {

using engine::globals;

// It listens before the economy starts, which is when purchases of an earlier session finish.
void BundledItemManager::setupInitializationPhases(engine::InitializationManagerComponent* component) {
    registerPhase(component, engine::initializationPhases::LoadLocalBlob, &BundledItemManager::initialize,
                  gameGlobals().getItemManager());
}

void BundledItemManager::initialize() {
    globals().getPaymentsManager().onPurchaseFinished().connect<&BundledItemManager::onPurchaseFinished>(this);
    // Reported only after the signal is connected, so whatever waits for this phase can rely on
    // the listener being there.
    completeInitializationForPhase(engine::initializationPhases::LoadLocalBlob);
}

void BundledItemManager::onPurchaseFinished(const engine::PaymentsManager::SendaroPaymentsPurchasedItem& purchase) {
    // Extra data that yields no item is passed over, and the quantities stay as they are.
    if (const auto item = BundledItem::fromExtraData(engine::JsonUtilities::parseOrNull(purchase.itemExtraData))) {
        gameGlobals().getItemManager().addToQuantity(item->definition->getName(), item->amount, "");
    }
}

}  // namespace game
