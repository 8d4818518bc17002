#pragma once

#include "engine/serialization/Serialized.h"

namespace game {

/// The pace of the camera's opening pan, in seconds for each cell of its way.
class GameboardPanningData : public engine::Serialized {
public:
    float getGameboardPanningDuration() const { return mPanCameraDuration; }
    /// Until the next step starts. Steps overlap, and so run smoothly, when this is the shorter of the two.
    float getGameboardPanningDelay() const { return mPanCameraDelay; }

protected:
    void registerSerializedMembers() override;

private:
    float mPanCameraDuration = 0.26f;
    float mPanCameraDelay = 0.13f;
};

}  // namespace game
