#pragma once

#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {

/// Reports the average frame rate between the messages `BeginTracking(name, secondsBetweenSamples)` and
/// `EndTracking()`.
class PerfTrackingComponent : public SceneComponent {
protected:
    void onInitialize() override;
    void onDisabled() override { stopTracking(); }

private:
    void beginTracking(const std::string& name, float interval);
    void endTracking();
    void stopTracking();
    void takeSample();

    bool mIsTracking = false;
    std::string mTrackingName;
    int mSampleCount = 0;
    float mAverageFrameRate = 0.0f;
};

}  // namespace engine
