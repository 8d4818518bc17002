/*
 * Looks up a configured record when the owner joins the scene and, if it is a power-up, adds the
 * set amount to the player's items.
 */
#include "game/purchases/GrantPowerupComponent.h"

#include "engine/globals/Config.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GrantPowerupComponent);

void GrantPowerupComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&GrantPowerupComponent::mAmountToGrant>("AmountToGrant");
    registerMember<&GrantPowerupComponent::mPowerupToGrant>("PowerupToGrant");
}

void GrantPowerupComponent::onAddedToScene() {
    if (mPowerupToGrant.empty()) return;
    // The cast gives null for a record of another type, in which case nothing is granted.
    if (const auto* const powerUp = dynamic_cast<const PowerUpItem*>(&engine::configRecord(mPowerupToGrant))) {
        gameGlobals().getItemManager().addToQuantity(powerUp->getName(), static_cast<int>(mAmountToGrant), "");
    }
}

}  // namespace game
