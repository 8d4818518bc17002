#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Counts a collectible when its fly-up lands on the HUD.
class CollectibleGridSpaceFlyupComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onFlyupTriggersFinished(int listId);
};

}  // namespace game
