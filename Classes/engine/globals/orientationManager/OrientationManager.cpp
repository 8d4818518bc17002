/*
 * Follows the screen rotation that Java reports and hands it to both orientation managers on the
 * game thread. Java's reporting is switched through the base class, so it runs only while
 * requested and while the application is active.
 */
#include "engine/globals/orientationManager/OrientationManager.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/JavaManager.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.OrientationManager");

// Indexed by Android's rotation value. The order differs from that of the enum, so a cast would
// not do: rotation 1 is LandscapeRight, whose enum value is 3.
constexpr DeviceOrientation ORIENTATION_BY_ROTATION[] = {
    DeviceOrientation::Portrait,
    DeviceOrientation::LandscapeRight,
    DeviceOrientation::PortraitUpsideDown,
    DeviceOrientation::LandscapeLeft,
};

}  // namespace

void OrientationManager::reportDisplayRotation(int rotation) {
    // An unknown rotation is dropped, and the last orientation stays.
    if (rotation < 0 || rotation >= std::ssize(ORIENTATION_BY_ROTATION)) return;
    UIUtilities::runOnUiThread([orientation = ORIENTATION_BY_ROTATION[rotation]] {
        globals().getOrientationManager().setOrientation(orientation);
        globals().getAccelerometerManager().setOrientation(orientation);
    });
}

OrientationManager::~OrientationManager() {
    // Must be done here: once the base destructor runs, switchSensor is pure virtual again.
    setEnabledInternal(false);
    LOG(Trace) << "OrientationManager deallocated:" << this;
}

// It joins the phase as the accelerometer manager's dependency.
void OrientationManager::setupInitializationPhases(InitializationManagerComponent*) {
    setInitializeFunctionForPhase(initializationPhases::Main, &OrientationManager::initialize);
}

void OrientationManager::initialize() {
    startFollowingApplication();
    completeInitializationForPhase(initializationPhases::Main);
}

void OrientationManager::switchSensor(bool enabled) { JAVA.callStatic("setEnabled", enabled); }

}  // namespace engine
