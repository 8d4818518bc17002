#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Keeps the screen awake while its owner is in the scene. Requests are not counted: the latest one holds.
class AndroidKeepScreenOnComponent : public SceneComponent {
public:
    static void toggleKeepScreenOn(bool keepOn);

protected:
    void onAddedToScene() override { toggleKeepScreenOn(true); }
    void onRemovedFromScene() override { toggleKeepScreenOn(false); }
};

}  // namespace engine
