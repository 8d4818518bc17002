/*
 * Links the tap signal of the owner's touch component to a save through the blob storage manager.
 * The link follows this component's own enabling, while the two messages switch the touch
 * component itself, so the two controls work independently.
 */
#include "engine/components/ui/BlobSaveButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(BlobSaveButtonComponent);

void BlobSaveButtonComponent::onInitialize() {
    registerMessage<&BlobSaveButtonComponent::enableSave>(MESSAGE_SAVE_ENABLE);
    registerMessage<&BlobSaveButtonComponent::disableSave>(MESSAGE_SAVE_DISABLE);
}

void BlobSaveButtonComponent::onEnabled() {
    // Without a touch component there is nothing to connect, and the owner simply never saves by
    // tap.
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().connectOnce<&BlobSaveButtonComponent::onTapped>(this);
    }
}

void BlobSaveButtonComponent::onDisabled() {
    // Looked up afresh rather than remembered, so no pointer to the touch component is kept
    // between the two calls.
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&BlobSaveButtonComponent::onTapped>(this);
    }
}

void BlobSaveButtonComponent::onTapped(stage::Touch*) { globals().getBlobStorageManager().saveBlob(); }

void BlobSaveButtonComponent::setTouchEnabled(bool enabled) {
    if (auto* const touch = getOwner()->getComponent<TouchComponent>()) touch->setEnabled(enabled);
}

}  // namespace engine
