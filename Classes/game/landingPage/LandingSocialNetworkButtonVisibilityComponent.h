#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Shows the sign-in buttons that the player still has a use for: two short ones side by side, or one long one.
class LandingSocialNetworkButtonVisibilityComponent : public engine::SceneComponent {
public:
    /// Takes whether the player is signed in to each.
    void refreshButtonVisibility(bool facebook, bool achievements);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override { refresh(); }
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void refresh();

    engine::SceneObject* mLongFacebookButton = nullptr;
    engine::SceneObject* mShortFacebookButton = nullptr;
    engine::SceneObject* mShortAchievementButton = nullptr;
};

}  // namespace game
