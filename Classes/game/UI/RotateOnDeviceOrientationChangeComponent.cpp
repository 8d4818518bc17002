/*
 * Turns the owner to the screen's rotation angle when the device's orientation changes, and
 * rescales it when the change crosses between portrait and landscape. Enabling subscribes
 * `rotateOwner` to the orientation manager and also queues one call for the next step, so the
 * owner matches the present orientation without waiting for a change. The last orientation handled
 * survives disabling, which keeps the scale in step when the component is enabled again.
 */
#include "game/UI/RotateOnDeviceOrientationChangeComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "stage/actions/Actions.h"

namespace game {

using engine::globals;

namespace {

using Self = RotateOnDeviceOrientationChangeComponent;

}  // namespace

REGISTER_SERIALIZED_TYPE(RotateOnDeviceOrientationChangeComponent);

void RotateOnDeviceOrientationChangeComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&Self::mShouldIgnoreExperiment>("ShouldIgnoreExperiment");
    registerMember<&Self::mRotationTime>("RotationTime");
    registerMember<&Self::mRotationScaleX>("RotationScaleX");
    registerMember<&Self::mRotationScaleY>("RotationScaleY");
}

void RotateOnDeviceOrientationChangeComponent::onEnabled() {
    if (!mShouldIgnoreExperiment) return;
    globals().getOrientationManager().getOrientationChangedSignal().connectOnce<&Self::rotateOwner>(this);
    runAtNextStep([this] { rotateOwner(globals().getOrientationManager().getOrientation()); });
}

void RotateOnDeviceOrientationChangeComponent::onDisabled() {
    // The globals may already be gone when this runs during shutdown, so they are asked for
    // without being assumed.
    if (const auto* const registry = engine::Globals::getIfReady()) {
        registry->getOrientationManager().getOrientationChangedSignal().disconnect<&Self::rotateOwner>(this);
    }
}

void RotateOnDeviceOrientationChangeComponent::rotateOwner(engine::DeviceOrientation orientation) {
    if (orientation == mLastOrientation) return;
    // Before the first call there is no last orientation, which counts as portrait: the owner's
    // authored scale is taken to be its portrait scale.
    const bool wasLandscape = mLastOrientation && engine::isLandscape(*mLastOrientation);
    // A turn from one landscape side to the other changes the angle but not the scale; scaling
    // again there would apply the factors twice.
    if (engine::isLandscape(orientation) != wasLandscape) scaleOwnerFor(!wasLandscape);
    mLastOrientation = orientation;

    const float angle = globals().getOrientationManager().getScreenRotationAngle();
    if (mRotationTime == 0.0f) {
        getOwner()->setRotation(angle);
    } else {
        getOwner()->runAction(stage::actions::rotateTo(mRotationTime, angle));
    }
}

// Works on the owner's current scale, so calls must alternate between landscape and portrait. With
// a factor of 0.8, a scale of 1.5 becomes 1.2 and returns to 1.5. The factors must not be zero, or
// the way back divides by zero.
void RotateOnDeviceOrientationChangeComponent::scaleOwnerFor(bool isLandscape) {
    engine::SceneObject* const owner = getOwner();
    if (isLandscape) {
        owner->setScale(owner->getScaleX() * mRotationScaleX, owner->getScaleY() * mRotationScaleY);
    } else {
        owner->setScale(owner->getScaleX() / mRotationScaleX, owner->getScaleY() / mRotationScaleY);
    }
}

}  // namespace game
