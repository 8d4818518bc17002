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
    /// A subclass that overrides these calls them: after its own setup when added, before its own reset when removed.
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onOrientationChanged(engine::DeviceOrientation orientation) { followOrientation(orientation); }
};

}  // namespace game
