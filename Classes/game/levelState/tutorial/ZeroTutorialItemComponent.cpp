/*
 * Hides an item's count behind a negative temporary quantity: a count of 5 gets an offset of -5,
 * and the refund adds 5 again. The refund comes with the first change of the count or on removal.
 */
#include "game/levelState/tutorial/ZeroTutorialItemComponent.h"

#include "game/configData/BaseItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ZeroTutorialItemComponent);

void ZeroTutorialItemComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ZeroTutorialItemComponent::mItemName>("ItemName");
}

void ZeroTutorialItemComponent::onAddedToScene() {
    ItemManager& items = gameGlobals().getItemManager();
    mOffset = -static_cast<int>(items.getQuantity(mItemName));
    mIsRefunded = false;
    // Applied before connecting, so that a signal raised by this change cannot reach tryRefund and
    // undo it at once.
    items.addToTemporaryItemQuantity(mItemName, mOffset);
    if (const BaseItem* const item = items.getItem(mItemName)) {
        item->getQuantityChangedSignal().connect<&ZeroTutorialItemComponent::tryRefund>(this);
    }
}

void ZeroTutorialItemComponent::onRemovedFromScene() {
    if (const BaseItem* const item = gameGlobals().getItemManager().getItem(mItemName)) {
        item->getQuantityChangedSignal().disconnect<&ZeroTutorialItemComponent::tryRefund>(this);
    }
    // A level that goes takes every temporary quantity with it, and a refund now would outlive it.
    const engine::SceneObject* const root = getSceneRoot();
    if (root->isRunning() || !root->getComponentDynamic<BaseGameModeComponent>()) tryRefund();
}

void ZeroTutorialItemComponent::tryRefund() {
    // The flag is set before the quantity changes, so a signal raised by the refund itself, or a
    // later removal, finds it set and adds nothing more.
    if (!std::exchange(mIsRefunded, true))
        gameGlobals().getItemManager().addToTemporaryItemQuantity(mItemName, -mOffset);
}

}  // namespace game
