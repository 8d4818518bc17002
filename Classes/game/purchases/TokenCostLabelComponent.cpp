/*
 * Looks up an integer config record by its serialized key and writes the number on the owner's
 * label.
 */
#include "game/purchases/TokenCostLabelComponent.h"

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/Config.h"
#include "engine/serialization/SerializedValues.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TokenCostLabelComponent);

void TokenCostLabelComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TokenCostLabelComponent::mTokenCostConfig>("TokenCostConfig");
}

// The price is read only here, so the key must already be set and name a SerializedInt record.
void TokenCostLabelComponent::onInitialize() {
    auto& label = getOwner()->requireComponent<engine::LabelComponent>("Owner must have LabelComponent");
    label.setString(std::to_string(engine::config<engine::SerializedInt>(mTokenCostConfig).getValue()), true);
}

}  // namespace game
