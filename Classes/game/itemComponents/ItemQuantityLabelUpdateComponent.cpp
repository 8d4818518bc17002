/*
 * Writes an item's quantity into the owner's label on entering the scene and again at each
 * quantity signal. Both paths go through onItemQuantityChanged, which shows either a fixed text or
 * the result of formatQuantity. That number is limited to the item's cap, optionally turned into
 * what is missing, and then looked up in a map of replacement texts.
 */
#include "game/itemComponents/ItemQuantityLabelUpdateComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/utilities/MapUtilities.h"
#include "game/configData/ResourceItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

namespace {

// The cast relies on canRegenerate() being true for ResourceItem objects only. An unknown item has
// no limit.
unsigned getCap(const BaseItem* item) {
    if (!item) return BaseItem::UNLIMITED;
    return item->canRegenerate() ? static_cast<const ResourceItem*>(item)->getRegenerationMaximumQuantity()
                                 : item->getMaximumTotalAmount();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ItemQuantityLabelUpdateComponent);

void ItemQuantityLabelUpdateComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ItemQuantityLabelUpdateComponent::mItemName>("ItemName");
    registerMember<&ItemQuantityLabelUpdateComponent::mQuantityChangedText>("QuantityChangedText");
    registerMember<&ItemQuantityLabelUpdateComponent::mQuantityOverrideTextMap>("QuantityOverrideTextMap");
    registerMember<&ItemQuantityLabelUpdateComponent::mShowDifferenceFromMax>("ShowDifferenceFromMax");
}

void ItemQuantityLabelUpdateComponent::onAddedToScene() {
    const ItemManager& items = gameGlobals().getItemManager();
    if (const BaseItem* const item = items.getItem(mItemName)) {
        item->getQuantityChangedSignal().connect<&ItemQuantityLabelUpdateComponent::onItemQuantityChanged>(this);
    }
    // Runs for an unknown item too, so the label is filled even when there is no signal to follow.
    onItemQuantityChanged(items.getQuantityWithTemporaryItems(mItemName), "");
}

void ItemQuantityLabelUpdateComponent::onRemovedFromScene() {
    if (const BaseItem* const item = gameGlobals().getItemManager().getItem(mItemName)) {
        item->getQuantityChangedSignal().disconnect<&ItemQuantityLabelUpdateComponent::onItemQuantityChanged>(this);
    }
}

void ItemQuantityLabelUpdateComponent::onItemQuantityChanged(unsigned quantity, const std::string&) {
    auto* const labelComp = getOwner()->getComponent<engine::LabelComponent>();
    ENGINE_ASSERT(labelComp, "There must be a label component defined!");
    labelComp->setString(mQuantityChangedText.empty() ? formatQuantity(quantity) : mQuantityChangedText, true);
}

std::string ItemQuantityLabelUpdateComponent::formatQuantity(unsigned quantity) const {
    const unsigned cap = getCap(gameGlobals().getItemManager().getItem(mItemName));
    // Limiting first keeps the unsigned subtraction below from wrapping: with a cap of 5, a
    // quantity of 7 gives a difference of 0, and 3 gives 2.
    const unsigned held = std::min(quantity, cap);
    const std::string text = std::to_string(mShowDifferenceFromMax ? cap - held : held);
    // The map's keys are the numbers as shown, after the cap and the difference are applied.
    return engine::valueOr(mQuantityOverrideTextMap, text, text);
}

}  // namespace game
