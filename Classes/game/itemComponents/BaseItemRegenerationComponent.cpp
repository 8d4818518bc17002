/*
 * Turns a resource's two regeneration signals into the two callbacks that a subclass implements.
 * On entering the scene it connects first and then calls one of them itself, so the subclass
 * starts from the current state without waiting for a signal. An item name that is not found
 * leaves it idle.
 */
#include "game/itemComponents/BaseItemRegenerationComponent.h"

#include "game/configData/ResourceItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

void BaseItemRegenerationComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&BaseItemRegenerationComponent::mItemName>("ItemName");
}

const ResourceItem* BaseItemRegenerationComponent::findResource() const {
    const BaseItem* const item = gameGlobals().getItemManager().getItem(mItemName);
    if (!item) return nullptr;
    const auto* const resource = dynamic_cast<const ResourceItem*>(item);
    ENGINE_ASSERT(resource != nullptr, "item must be a resource");
    return resource;
}

void BaseItemRegenerationComponent::onAddedToScene() {
    const ResourceItem* const resource = findResource();
    if (!resource) return;
    resource->getRegenerationStartedSignal().connect<&BaseItemRegenerationComponent::onRegenerationStarted>(this);
    resource->getMaxRegenerationQuantityReachedSignal()
        .connect<&BaseItemRegenerationComponent::onMaxRegenerationQuantityReached>(this);

    // Zero seconds left counts as full: 90 runs onRegenerationStarted(90), 0 runs the other
    // callback.
    if (const int remaining = gameGlobals().getItemManager().getRegenerationTimeRemaining(mItemName); remaining > 0) {
        onRegenerationStarted(remaining);
    } else {
        onMaxRegenerationQuantityReached();
    }
}

// Finds the resource again by name instead of keeping a pointer, so mItemName must stay the same
// between entering and leaving, or the connections made on entry would remain.
void BaseItemRegenerationComponent::onRemovedFromScene() {
    const ResourceItem* const resource = findResource();
    if (!resource) return;
    resource->getRegenerationStartedSignal().disconnect<&BaseItemRegenerationComponent::onRegenerationStarted>(this);
    resource->getMaxRegenerationQuantityReachedSignal()
        .disconnect<&BaseItemRegenerationComponent::onMaxRegenerationQuantityReached>(this);
}

}  // namespace game
