#pragma once

#include "engine/globals/BaseGlobal.h"
#include "engine/globals/orientationManager/DeviceOrientation.h"

namespace engine {

/// A source of the device's orientation. Its sensor runs only while it is asked for and the application is active.
/// Once it is no longer asked for, the orientation is upright again.
class BaseOrientationManager : public BaseGlobal {
public:
    DeviceOrientation getOrientation() const { return mOrientation; }
    float getScreenRotationAngle() const { return screenRotationAngle(mOrientation); }
    /// Fires the signal when this is a change.
    void setOrientation(DeviceOrientation orientation);
    const SignalDispatcher<DeviceOrientation>& getOrientationChangedSignal() const { return mOrientationChangedSignal; }

protected:
    /// Switches the sensor off, and from now on follows the application.
    void startFollowingApplication();
    void requestEnabled(bool enabled);
    void setEnabledInternal(bool enabled);

    /// Called only for a change.
    virtual void switchSensor(bool enabled) = 0;
    /// Drops what the sensor said before it was switched off.
    virtual void forgetReadings() {}

private:
    void onApplicationBecomeActive() { setEnabledInternal(mIsRequested); }
    void onApplicationBecomeInactive() { setEnabledInternal(false); }

    DeviceOrientation mOrientation = DeviceOrientation::Portrait;
    SignalDispatcher<DeviceOrientation> mOrientationChangedSignal;
    bool mIsRequested = false;
    bool mIsEnabled = false;
};

}  // namespace engine
