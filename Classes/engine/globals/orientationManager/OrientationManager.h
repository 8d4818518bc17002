#pragma once

#include "engine/globals/orientationManager/BaseOrientationManager.h"

namespace engine {

/// The orientation of the screen, as Java reports it.
class OrientationManager : public BaseOrientationManager {
public:
    /// From any thread: passes Android's display rotation (0 to 3) on to both orientation managers, in the next frame.
    static void reportDisplayRotation(int rotation);

    ~OrientationManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;

    /// Switches Java's reports on or off.
    void setEnabled(bool enabled) { requestEnabled(enabled); }

private:
    void initialize();
    void switchSensor(bool enabled) override;
};

}  // namespace engine
