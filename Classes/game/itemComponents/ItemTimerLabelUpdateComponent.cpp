/*
 * Keeps the owner's label timer in step with the item manager while a resource regenerates, and
 * can put a fixed text in the label once it is full. The base class delivers the start and full
 * callbacks, and the owner's update signal corrects the timer in between.
 */
#include "game/itemComponents/ItemTimerLabelUpdateComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/LabelTimerComponent.h"
#include "game/configData/BaseItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ItemTimerLabelUpdateComponent);

void ItemTimerLabelUpdateComponent::onRegisterSerializedMembers() {
    BaseItemRegenerationComponent::onRegisterSerializedMembers();
    registerMember<&ItemTimerLabelUpdateComponent::mMaxRegenReachedText>("MaxRegenReachedText");
}

// An unknown item returns before anything is connected. The base call comes after the check
// because it already runs one of the callbacks, which may set the timer.
void ItemTimerLabelUpdateComponent::onAddedToScene() {
    const BaseItem* const item = gameGlobals().getItemManager().getItem(getItemName());
    if (!item) return;
    ENGINE_ASSERT(item->canRegenerate(), "Item must be a resource");
    BaseItemRegenerationComponent::onAddedToScene();
    getOwner()->getUpdateSignal().connect<&ItemTimerLabelUpdateComponent::update>(this);
}

void ItemTimerLabelUpdateComponent::onRemovedFromScene() {
    BaseItemRegenerationComponent::onRemovedFromScene();
    getOwner()->getUpdateSignal().disconnect<&ItemTimerLabelUpdateComponent::update>(this);
}

// The timer counts frames, which stop in the background; lives go by the clock.
void ItemTimerLabelUpdateComponent::update() {
    const ItemManager& items = gameGlobals().getItemManager();
    // Without this return, each update would set the timer again after the resource is full and
    // work against the text placed by onMaxRegenerationQuantityReached.
    if (items.hasReachedMaxRegenerationQuantity(getItemName())) return;
    setTimer(static_cast<float>(items.getRegenerationTimeRemaining(getItemName())));
}

void ItemTimerLabelUpdateComponent::onMaxRegenerationQuantityReached() {
    if (mMaxRegenReachedText.empty()) return;
    setTimer(0.0f);
    auto* const labelComp = getOwner()->getComponent<engine::LabelComponent>();
    ENGINE_ASSERT(labelComp, "There must be a label component defined!");
    // Written after the timer is set to 0, so this text is the last thing the method puts in
    // place.
    labelComp->setString(mMaxRegenReachedText, false);
}

void ItemTimerLabelUpdateComponent::setTimer(float seconds) {
    auto* const timerComp = getOwner()->getComponent<engine::LabelTimerComponent>();
    ENGINE_ASSERT(timerComp, "There must be a label timer component defined!");
    timerComp->setDuration(seconds);
}

}  // namespace game
