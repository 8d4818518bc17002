/*
 * Switches the owner's touch and sprite components together as the inherited regeneration
 * callbacks arrive, with one serialized flag choosing which of the two states enables them.
 */
#include "game/itemComponents/ItemSetEnabledComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(ItemSetEnabledComponent);

void ItemSetEnabledComponent::onRegisterSerializedMembers() {
    BaseItemRegenerationComponent::onRegisterSerializedMembers();
    registerMember<&ItemSetEnabledComponent::mSetEnabledOnMaxRegenReached>("SetEnabledOnMaxRegenReached");
}

// Either component may be absent. The owner itself stays enabled.
void ItemSetEnabledComponent::setButtonEnabled(bool enabled) {
    if (auto* const touch = getOwner()->getComponent<engine::TouchComponent>()) touch->setEnabled(enabled);
    if (auto* const sprite = getOwner()->getComponent<engine::SpriteComponent>()) sprite->setEnabled(enabled);
}

}  // namespace game
