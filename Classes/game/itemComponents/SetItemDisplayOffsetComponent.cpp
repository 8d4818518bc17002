/*
 * Sets an item's temporary quantity once, when the component initializes, and does not restore the
 * earlier value when the component goes away.
 */
#include "game/itemComponents/SetItemDisplayOffsetComponent.h"

#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(SetItemDisplayOffsetComponent);

void SetItemDisplayOffsetComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&SetItemDisplayOffsetComponent::mDisplayOffsetAmount>("DisplayOffsetAmount");
    registerReadOnlyMember<&SetItemDisplayOffsetComponent::mItemName>("ItemName");
}

void SetItemDisplayOffsetComponent::onInitialize() {
    gameGlobals().getItemManager().setTemporaryItemQuantity(mItemName, mDisplayOffsetAmount);
}

}  // namespace game
