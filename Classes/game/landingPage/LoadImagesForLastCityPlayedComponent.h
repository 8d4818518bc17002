#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace game {

/// Has its owner load the pictures of the current city's map in the background.
class LoadImagesForLastCityPlayedComponent : public engine::SceneComponent {
protected:
    void onAddedToScene() override;
};

}  // namespace game
