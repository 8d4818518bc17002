#pragma once

#include "engine/serialization/Serialized.h"

namespace game {

/// The least and the most levels that a player may have completed to be offered the starter pack.
class StarterPackLevelGateData : public engine::Serialized {
public:
    int getMinLevelCompletedGate() const { return mMinLevelCompletedGate; }
    int getMaxLevelCompletedGate() const { return mMaxLevelCompletedGate; }

protected:
    void registerSerializedMembers() override;

private:
    int mMinLevelCompletedGate = -1;
    int mMaxLevelCompletedGate = -1;
};

}  // namespace game
