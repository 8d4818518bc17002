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
}

void BaseOrientationManager::setEnabledInternal(bool enabled) {
    if (enabled == mIsEnabled) return;
    mIsEnabled = enabled;
    switchSensor(enabled);
}

}  // namespace engine
