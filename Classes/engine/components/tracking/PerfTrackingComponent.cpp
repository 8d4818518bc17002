/*
 * Samples the director's frame rate on a repeating schedule and keeps a running mean, logged as
 * one count when tracking ends. Ending by message logs and then stops the schedule, while
 * disabling the component stops it without logging.
 */
#include "engine/components/tracking/PerfTrackingComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/utilities/DecimalText.h"
#include "engine/utilities/Logger.h"
#include "stage/scene/Director.h"

namespace engine {
namespace {

/// A node has at most one component of this class, so one key serves them all.
constexpr char SAMPLER_KEY[] = "PerfTrackingComponent";

}  // namespace

REGISTER_SERIALIZED_TYPE(PerfTrackingComponent);

void PerfTrackingComponent::onInitialize() {
    registerMessage<&PerfTrackingComponent::beginTracking>("BeginTracking");
    registerMessage<&PerfTrackingComponent::endTracking>("EndTracking");
}

void PerfTrackingComponent::beginTracking(const std::string& name, float interval) {
    if (mIsTracking) {
        LOG(Warning) << "Cannot start tracking fps, already tracking";
        return;
    }
    mIsTracking = true;
    mTrackingName = name;
    mSampleCount = 0;
    mAverageFrameRate = 0.0f;
    takeSample();
    getOwner()->schedule(SAMPLER_KEY, whileAlive([this](float) { takeSample(); }), interval);
}

void PerfTrackingComponent::takeSample() {
    const float frameRate = stage::Director::getInstance().getFrameRate();
    ++mSampleCount;
    // Updates the mean without keeping a sum: rates of 60 and then 30 give 0 + 60 / 1 = 60, then
    // 60 + (30 - 60) / 2 = 45. The count must be raised first, or the first sample would divide by
    // zero.
    mAverageFrameRate += (frameRate - mAverageFrameRate) / static_cast<float>(mSampleCount);
}

void PerfTrackingComponent::endTracking() {
    // The first sample is taken by beginTracking itself, so nothing is logged until the schedule
    // has fired at least once.
    if (mIsTracking && mSampleCount > 1) {
        globals().getTrackManager().logCount(
            tracking::PERFORMANCE, tracking::FPS, mTrackingName, globals().getStateManager().getStateList(), "",
            globals().getDeviceInfoManager().appVersionWithBuildNumber(), toDecimalText(mAverageFrameRate));
    }
    stopTracking();
}

void PerfTrackingComponent::stopTracking() {
    if (std::exchange(mIsTracking, false)) getOwner()->unschedule(SAMPLER_KEY);
}

}  // namespace engine
