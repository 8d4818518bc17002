#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace game {

/// How a `FlyupComponent` flies. An empty layer name leaves the object where it is in the scene tree.
class FlyupMovementData : public engine::Serialized {
public:
    /// The seconds before the flight.
    float getDelay() const { return mDelay; }
    /// In points per second.
    float getSpeed() const { return mSpeed; }
    const std::string& getDelayLayer() const { return mDelayLayer; }
    const std::string& getFlyupLayer() const { return mFlyupLayer; }
    /// Whether a layer's position is added to the object's when it moves there.
    bool isPositionRelativeToScreen() const { return mPositionRelativeToScreen; }

protected:
    void registerSerializedMembers() override;

private:
    float mDelay = 0.0f;
    float mSpeed = 1000.0f;
    std::string mDelayLayer;
    std::string mFlyupLayer;
    bool mPositionRelativeToScreen = false;
};

}  // namespace game
