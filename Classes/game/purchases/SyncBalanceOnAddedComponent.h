#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Has the token balance fetched anew each time its owner joins the scene.
class SyncBalanceOnAddedComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
};

}  // namespace game
