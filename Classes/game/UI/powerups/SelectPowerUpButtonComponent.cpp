/*
 * Keeps a power-up button's selected state, announces each change of it and selects the button
 * when stock arrives. Subscribers to the two signals get the power-up's scene object path.
 */
#include "game/UI/powerups/SelectPowerUpButtonComponent.h"

#include "engine/scenesCore/SceneState.h"
#include "game/configData/PowerUpItem.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/mapState/LevelStartDialogStateParameters.h"

namespace game {

REGISTER_SERIALIZED_TYPE(SelectPowerUpButtonComponent);

void SelectPowerUpButtonComponent::onRegisterSerializedMembers() {
    BasePowerUpButtonComponent::onRegisterSerializedMembers();
    registerMember<&SelectPowerUpButtonComponent::mCheckmark>("Checkmark");
}

void SelectPowerUpButtonComponent::onAddedToScene() {
    BasePowerUpButtonComponent::onAddedToScene();
    // Selection outlives a stay in the scene, so the mark is set from the stored state and not
    // simply hidden.
    if (mCheckmark) mCheckmark->setVisible(mIsSelected);
    if (const BaseItem* const item = gameGlobals().getItemManager().getItem(getPowerUpItem().getName())) {
        item->getQuantityChangedSignal().connect<&SelectPowerUpButtonComponent::onQuantityChanged>(this);
    }
}

void SelectPowerUpButtonComponent::onRemovedFromScene() {
    getPowerUpItem().getQuantityChangedSignal().disconnect<&SelectPowerUpButtonComponent::onQuantityChanged>(this);
}

// A purchase selects. Any other change must not start the level with a doubled, unowned or forbidden power-up.
void SelectPowerUpButtonComponent::onQuantityChanged() {
    // When a purchase raises the stock from 0 to 1, an enabled, unselected button becomes
    // selected. A drop from 1 to 0 fails hasPowerUp and changes nothing.
    if (!mIsSelected && isEnabled() && hasPowerUp()) setSelected(true);
}

void SelectPowerUpButtonComponent::setSelected(bool selected) {
    mIsSelected = selected;
    updateSelection();
}

void SelectPowerUpButtonComponent::updateSelection() {
    (mIsSelected ? mSelectedSignal : mDeselectedSignal)(getPowerUpItem().getSceneObjectPath());
    if (mCheckmark) mCheckmark->setVisible(mIsSelected);
    // The mark and the quantity are never switched on together here.
    if (mQuantityLabel) mQuantityLabel->setVisible(!mIsSelected);
}

std::string SelectPowerUpButtonComponent::getLevelFileName() const {
    const engine::SceneState* const state = getOwner()->getSceneState();
    // The start dialog's parameters name the level about to be played; without them the last
    // played level is used.
    const auto parameters = state ? state->getSceneStateParameters<LevelStartDialogStateParameters>() : nullptr;
    return parameters ? parameters->getLevelFileName()
                      : gameGlobals().getLevelProgressionManager().getLastPlayedLevelName();
}

}  // namespace game
