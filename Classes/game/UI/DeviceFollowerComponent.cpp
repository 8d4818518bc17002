/*
 * Ties the orientation signal to the owner's time in the scene.
 */
#include "game/UI/DeviceFollowerComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/OrientationManager.h"

namespace game {

void DeviceFollowerComponent::onAddedToScene() {
    onStartFollowing();
    auto& orientations = engine::globals().getOrientationManager();
    orientations.getOrientationChangedSignal().connectOnce<&DeviceFollowerComponent::onOrientationChanged>(this);
    // The signal reports later turns only, so the present orientation is delivered by hand.
    followOrientation(orientations.getOrientation());
}

void DeviceFollowerComponent::onRemovedFromScene() {
    // Globals may not be ready when the owner leaves; the disconnect is then skipped, but
    // onStopFollowing still runs.
    if (const auto* const registry = engine::Globals::getIfReady()) {
        registry->getOrientationManager()
            .getOrientationChangedSignal()
            .disconnect<&DeviceFollowerComponent::onOrientationChanged>(this);
    }
    onStopFollowing();
}

}  // namespace game
