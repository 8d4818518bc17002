#pragma once

#include <optional>

#include "engine/componentsCore/SceneComponent.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"

namespace game {

/// Keeps its owner upright as the device turns, and can give it another scale in landscape.
class RotateOnDeviceOrientationChangeComponent : public engine::SceneComponent {
public:
    void rotateOwner(engine::DeviceOrientation orientation);
    /// Whether it turns its owner now: a component that is off leaves it as it stands.
    bool followsTheDevice() const { return mShouldIgnoreExperiment && isEnabled(); }

protected:
    void onRegisterSerializedMembers() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void scaleOwnerFor(bool isLandscape);

    bool mShouldIgnoreExperiment = false;  ///< Without it the component does nothing.
    float mRotationTime = 0.0f;
    float mRotationScaleX = 1.0f;
    float mRotationScaleY = 1.0f;
    std::optional<engine::DeviceOrientation> mLastOrientation;
};

}  // namespace game
