/*
 * Turns raw accelerometer readings into one of four device orientations. Each reading is passed on
 * unfiltered, then smoothed, turned into pitch and roll and classified, and a new orientation is
 * set only after the device has moved far enough since the last change. The base class decides
 * when the sensor runs. Switching this manager also switches the orientation manager, which must
 * therefore be ready first.
 */
#include "engine/globals/orientationManager/AccelerometerManager.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/utilities/Logger.h"
#include "stage/input/InputDispatcher.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

constexpr float READING_INTERVAL_SECONDS = 1.0f / 30.0f;
constexpr double FILTER_WEIGHT = 0.5;

// In degrees. Pitch is 0 for a device lying flat and 90 for one held upright; roll is its lean to the right.
constexpr double MIN_MOVE_BETWEEN_CHANGES = 10.0;
constexpr double PORTRAIT_MIN_PITCH = 35.0;
constexpr double PORTRAIT_MAX_PITCH = 147.0;
constexpr double PORTRAIT_MAX_ROLL = 45.0;
constexpr double LANDSCAPE_MIN_ROLL = 33.0;

stage::InputDispatcher& input() { return stage::Director::getInstance().getInput(); }

// A running average: with a weight of 0.5, readings of 1, 1, 1 after a filtered value of 0 give
// 0.5, 0.75 and 0.875.
double smooth(double filtered, double raw) {
    return filtered * (1.0 - FILTER_WEIGHT) + static_cast<float>(raw) * FILTER_WEIGHT;
}

double angleInDegrees(double y, double x) { return std::atan2(y, x) * 180.0 / std::numbers::pi; }

// Drops the fraction and the sign, so -45.9 becomes 45 and still passes a limit of 45.
double wholeMagnitude(double degrees) { return std::abs(std::trunc(degrees)); }

bool isUpright(double pitch, double roll) {
    return wholeMagnitude(roll) <= PORTRAIT_MAX_ROLL && pitch >= PORTRAIT_MIN_PITCH && pitch <= PORTRAIT_MAX_PITCH;
}

// The order matters, because the ranges overlap. Pitch 60 with roll 40 is Portrait although the
// roll is past 33; with pitch 10 the same roll gives LandscapeRight. A device lying nearly flat,
// say pitch 10 and roll 10, fits nothing and yields no orientation.
std::optional<DeviceOrientation> classify(double pitch, double roll) {
    if (isUpright(pitch, roll)) return DeviceOrientation::Portrait;
    if (roll <= -LANDSCAPE_MIN_ROLL) return DeviceOrientation::LandscapeLeft;
    if (isUpright(-pitch, roll)) return DeviceOrientation::PortraitUpsideDown;
    if (roll >= LANDSCAPE_MIN_ROLL) return DeviceOrientation::LandscapeRight;
    return std::nullopt;
}

}  // namespace

AccelerometerManager::~AccelerometerManager() {
    LOG(Trace) << "AccelerometerManager deallocated:" << this;
    // The listener holds a bare pointer to this object, so it must go before the object does. It
    // is null if initialization never ran.
    if (mListener) input().removeAccelerationListener(mListener);
    setEnabledInternal(false);
}

void AccelerometerManager::setupInitializationPhases(InitializationManagerComponent* component) {
    registerPhase(component, initializationPhases::Main, &AccelerometerManager::initialize,
                  globals().getOrientationManager());
}

void AccelerometerManager::initialize() {
    input().setAccelerometerInterval(READING_INTERVAL_SECONDS);
    mListener = stage::makeRef<stage::AccelerationListener>();
    mListener->onAcceleration = std::bind_front(&AccelerometerManager::onAcceleration, this);
    input().addAccelerationListener(mListener);
    // The sensor stays off after this until someone calls setAccelerometerEnabled(true).
    startFollowingApplication();
    completeInitializationForPhase(initializationPhases::Main);
}

void AccelerometerManager::setAccelerometerEnabled(bool enabled) {
    requestEnabled(enabled);
    globals().getOrientationManager().setEnabled(enabled);
}

void AccelerometerManager::setAccelerometerEnabledInternal(bool enabled) { input().setAccelerometerEnabled(enabled); }

// The first reading after the sensor comes back on counts in full, whatever the last one before it said.
void AccelerometerManager::forgetReadings() {
    mFiltered = {};
    mPitchAtLastChange = NO_ANGLE;
    mRollAtLastChange = NO_ANGLE;
}

void AccelerometerManager::onAcceleration(const stage::Acceleration& reading) {
    mAccelerationChangedSignal(reading);
    mFiltered = {smooth(mFiltered.x, reading.x), smooth(mFiltered.y, reading.y), smooth(mFiltered.z, reading.z)};

    // With y at -1 and z at 0 the pitch is 90. For the roll, hypot is never negative, which keeps
    // the result between -90 and 90.
    const double pitch = angleInDegrees(-mFiltered.y, mFiltered.z);
    const double roll = angleInDegrees(mFiltered.x, std::hypot(mFiltered.z, mFiltered.y));

    // A device held near a boundary must not flicker between two orientations.
    const double moved =
        std::hypot(mPitchAtLastChange - wholeMagnitude(pitch), mRollAtLastChange - wholeMagnitude(roll));
    // The distance is taken from the angles at the last change, not from the last reading, so a
    // slow turn adds up. From pitch 60 and roll 10 to pitch 54 and roll 18 is hypot(6, 8) = 10,
    // just enough to go on.
    if (moved < MIN_MOVE_BETWEEN_CHANGES) return;

    const std::optional<DeviceOrientation> orientation = classify(pitch, roll);
    if (!orientation || *orientation == getOrientation()) return;
    setOrientation(*orientation);
    mPitchAtLastChange = wholeMagnitude(pitch);
    mRollAtLastChange = wholeMagnitude(roll);
}

}  // namespace engine
