#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Starts the clock of every gift that the player gets to see while its owner is in the scene, and clears old ones.
class RequestExpirationComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void markRequestsForExpiration();
};

}  // namespace game
