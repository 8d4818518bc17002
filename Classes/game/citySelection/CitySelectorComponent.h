#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Beside the scroll view that has a page for each city: opens it at the current one.
class CitySelectorComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
};

}  // namespace game
