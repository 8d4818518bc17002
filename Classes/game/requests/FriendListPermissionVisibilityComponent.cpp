/*
 * Shows or hides the owner according to the friend manager's permission state. That state is read
 * afresh when the owner enters the scene and again when the permission is granted, so no copy of
 * it is kept here.
 */
#include "game/requests/FriendListPermissionVisibilityComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/friendManager/FriendManager.h"

namespace game {

using engine::globals;

REGISTER_SERIALIZED_TYPE(FriendListPermissionVisibilityComponent);

void FriendListPermissionVisibilityComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&FriendListPermissionVisibilityComponent::mShowIfHasFriendListPermission>(
        "ShowIfHasFriendListPermission");
}

void FriendListPermissionVisibilityComponent::onInitialize() {
    const auto& granted = globals().getFriendManager().getFriendListPermissionGrantedSignal();
    granted.connect<&FriendListPermissionVisibilityComponent::onFriendListPermissionGranted>(this);
}

void FriendListPermissionVisibilityComponent::onFriendListPermissionGranted() {
    if (isEnabled()) updateVisibility();
}

void FriendListPermissionVisibilityComponent::updateVisibility() {
    const auto state = globals().getFriendManager().getFriendListPermissionState();
    const bool isWithheld = state == engine::FriendManager::PermissionState::NotGranted;
    // The owner shows when the two flags differ. With the member at its default of false,
    // NotGranted gives true != false and shows it, while every other state hides it; with the
    // member true, both results flip.
    engine::setShownAndTouchable(getOwner(), isWithheld != mShowIfHasFriendListPermission);
}

}  // namespace game
