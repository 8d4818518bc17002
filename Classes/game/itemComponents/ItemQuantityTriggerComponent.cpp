/*
 * Compares each reported quantity of an item with the one before it and plays the trigger list for
 * that direction. Enabling takes the starting quantity and connects to the item's signal, and
 * disabling disconnects. A set of reasons can restrict which changes count.
 */
#include "game/itemComponents/ItemQuantityTriggerComponent.h"

#include "game/configData/BaseItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ItemQuantityTriggerComponent);

void ItemQuantityTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&ItemQuantityTriggerComponent::mItemName>("ItemName");
    registerMember<&ItemQuantityTriggerComponent::mAcceptedReasons>("AcceptedReasons");
    registerMember<&ItemQuantityTriggerComponent::mQuantityChangedTriggers>("QuantityChangedTriggers");
    registerMember<&ItemQuantityTriggerComponent::mQuantityIncreasedTriggers>("QuantityIncreasedTriggers");
    registerMember<&ItemQuantityTriggerComponent::mQuantityDecreasedTriggers>("QuantityDecreasedTriggers");
}

void ItemQuantityTriggerComponent::onEnabled() {
    ENGINE_ASSERT(!mItemName.empty(), "Need an item name to listen for");
    const ItemManager& items = gameGlobals().getItemManager();
    // Taken before connecting, so that the first signal is compared with the quantity at this
    // moment and not with an old one.
    mLastQuantity = items.getQuantity(mItemName);
    if (const BaseItem* const item = items.getItem(mItemName)) {
        item->getQuantityChangedSignal().connectOnce<&ItemQuantityTriggerComponent::onItemQuantityChanged>(this);
    }
}

void ItemQuantityTriggerComponent::onDisabled() {
    // The registry can be null here, and then there is no item to disconnect from.
    const GameGlobals* const registry = GameGlobals::getIfReady();
    if (const BaseItem* const item = registry ? registry->getItemManager().getItem(mItemName) : nullptr) {
        item->getQuantityChangedSignal().disconnect<&ItemQuantityTriggerComponent::onItemQuantityChanged>(this);
    }
}

void ItemQuantityTriggerComponent::onItemQuantityChanged(unsigned quantity, const std::string& reason) {
    // Stored even when the reason is rejected. If 5 to 8 is rejected and 8 to 6 accepted, the
    // second is rightly a decrease, though 6 is more than 5.
    const unsigned previous = std::exchange(mLastQuantity, quantity);
    const bool isAccepted = mAcceptedReasons.empty() || mAcceptedReasons.contains(reason);
    if (quantity == previous || !isAccepted) return;

    const auto& directed = quantity > previous ? mQuantityIncreasedTriggers : mQuantityDecreasedTriggers;
    const auto& triggers = directed.empty() ? mQuantityChangedTriggers : directed;
    if (!triggers.empty()) trigger(triggers);
}

}  // namespace game
