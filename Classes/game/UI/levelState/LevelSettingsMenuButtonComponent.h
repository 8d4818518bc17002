#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Beside a button that pushes the settings menu: tells that menu which level it is opened over.
class LevelSettingsMenuButtonComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
};

}  // namespace game
