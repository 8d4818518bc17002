#pragma once

#include "engine/serialization/Serialized.h"

namespace game {

/// The pace of falling and clearing, all in seconds.
class TileMovementData : public engine::Serialized {
public:
    /// For one cell.
    float getFallStepDuration() const { return mFallStepDuration; }
    /// Between one tile of a drop and the next.
    float getCascadeDelayDuration() const { return mCascadeDelayDuration; }
    /// These three time the fall-in that opens a level.
    float getTileFallStartDelay() const { return mTileFallStartDelay; }
    float getTileFallInterval() const { return mTileFallInterval; }
    float getTileFallColumnSpacing() const { return mTileFallColumnSpacing; }
    /// Between one tile of a word and the next.
    float getClearDelay() const { return mClearDelay; }

protected:
    void registerSerializedMembers() override;

private:
    float mFallStepDuration = 0.0f;
    float mCascadeDelayDuration = 0.0f;
    float mTileFallStartDelay = 0.0f;
    float mTileFallInterval = 0.0f;
    float mTileFallColumnSpacing = 0.0f;
    float mClearDelay = 0.1f;
};

}  // namespace game
