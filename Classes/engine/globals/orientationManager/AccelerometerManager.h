#pragma once

#include "engine/globals/orientationManager/BaseOrientationManager.h"
#include "stage/input/Listeners.h"

namespace engine {

/// The orientation of the device, worked out from the accelerometer. The board's gravity follows it.
class AccelerometerManager : public BaseOrientationManager {
public:
    ~AccelerometerManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// Switches the orientation manager along with it.
    void setAccelerometerEnabled(bool enabled);

    /// Every reading, unfiltered.
    const SignalDispatcher<const stage::Acceleration&>& getAccelerationChangedSignal() const {
        return mAccelerationChangedSignal;
    }

private:
    /// So far from any real angle that the first reading always counts.
    static constexpr double NO_ANGLE = 1000.0;

    void initialize();
    void switchSensor(bool enabled) override { setAccelerometerEnabledInternal(enabled); }
    void forgetReadings() override;
    static void setAccelerometerEnabledInternal(bool enabled);
    void onAcceleration(const stage::Acceleration& reading);

    stage::Ref<stage::AccelerationListener> mListener;
    SignalDispatcher<const stage::Acceleration&> mAccelerationChangedSignal;
    stage::Acceleration mFiltered;
    double mPitchAtLastChange = NO_ANGLE;  ///< Both in whole degrees, without their signs.
    double mRollAtLastChange = NO_ANGLE;
};

}  // namespace engine
