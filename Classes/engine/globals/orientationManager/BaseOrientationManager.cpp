#include "engine/globals/orientationManager/BaseOrientationManager.h"

#include "engine/globals/ApplicationManager.h"
#include "engine/globals/Globals.h"

namespace engine {

void BaseOrientationManager::setOrientation(DeviceOrientation orientation) {
    if (orientation == mOrientation) return;
    mOrientation = orientation;
    mOrientationChangedSignal(orientation);
}

void BaseOrientationManager::startFollowingApplication() {
    setEnabledInternal(false);
    ApplicationManager& application = globals().getApplicationManager();
    application.getApplicationBecomeActiveSignal().connect<&BaseOrientationManager::onApplicationBecomeActive>(this);
    application.getApplicationBecomeInactiveSignal().connect<&BaseOrientationManager::onApplicationBecomeInactive>(
        this);
}

void BaseOrientationManager::requestEnabled(bool enabled) {
    mIsRequested = enabled;
    setEnabledInternal(enabled);
    if (enabled) return;

    // Nobody follows the device from now on, and it may turn unheard: the last orientation would soon be stale, and
    // every screen that opens or is still shown would be drawn for it. They are drawn upright instead, as before the
    // device was first followed, and the next one to follow it starts afresh.
    forgetReadings();
    setOrientation(DeviceOrientation::Portrait);
}

void BaseOrientationManager::setEnabledInternal(bool enabled) {
    if (enabled == mIsEnabled) return;
    mIsEnabled = enabled;
    switchSensor(enabled);
}

}  // namespace engine
