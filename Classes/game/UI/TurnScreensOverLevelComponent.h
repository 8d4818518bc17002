#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class SceneState;
}

namespace game {

/// On a level's root: every screen that opens over the level turns with the device, so that whatever the player meets
/// there reads upright for the way the device is held. A screen turns as a whole, about the middle of the screen and
/// shrunk on its side to fit, unless a part of it turns by itself, as the level's own dialogs turn their cards.
class TurnScreensOverLevelComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onScenePushed(engine::SceneState* state);
};

}  // namespace game
