#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Shows its owner while Facebook withholds the list of friends, or the other way round.
class FriendListPermissionVisibilityComponent : public engine::SceneComponent {
protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override { updateVisibility(); }

private:
    void onFriendListPermissionGranted();
    void updateVisibility();

    bool mShowIfHasFriendListPermission = false;
};

}  // namespace game
