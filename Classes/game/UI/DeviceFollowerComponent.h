#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"

namespace game {

/// Base of what turns with the device while its owner is in the scene: it is told the device's orientation when it is
/// added, and again at each turn until it is removed.
class DeviceFollowerComponent : public engine::SceneComponent {
public:
    virtual void followOrientation(engine::DeviceOrientation orientation) = 0;

protected:
    /// As the owner enters the scene, before the first orientation.
    virtual void onStartFollowing() {}
    /// As the owner leaves the scene, once no turn reaches it any more.
    virtual void onStopFollowing() {}

    void onAddedToScene() final;
    void onRemovedFromScene() final;

private:
    void onOrientationChanged(engine::DeviceOrientation orientation) { followOrientation(orientation); }
};

}  // namespace game
