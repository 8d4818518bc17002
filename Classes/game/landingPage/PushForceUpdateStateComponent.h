#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Stops a suspended player, or a version that must be updated, at its owner's screen.
class PushForceUpdateStateComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
};

}  // namespace game
