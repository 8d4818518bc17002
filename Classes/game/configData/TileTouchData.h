#pragma once

#include <memory>

#include "engine/components/bounds/IBounds.h"

namespace game {

/// The touch areas of letter tiles. They change during a swipe, so that a diagonal stroke misses the tiles beside it.
class TileTouchData : public engine::Serialized {
public:
    using Bounds = std::shared_ptr<engine::IBounds>;

    static constexpr char CONFIG_KEY[] = "tileTouchData";

    const Bounds& getFirstTouchBounds() const { return mFirstTouchBounds; }
    const Bounds& getUnselectedBounds() const { return mUnselectedBounds; }
    const Bounds& getSelectedBounds() const { return mSelectedBounds; }
    /// For the tiles that lie diagonally beside the last selected one.
    const Bounds& getDiagonalAdjacentBounds() const { return mDiagonalAdjacentBounds; }
    /// For a finger that jumps over a tile between two frames.
    const Bounds& getTunnellingBounds() const { return mTunnellingBounds; }

    /// The seconds after a deselection in which two letters do not count, since the player is probably backing out.
    float getTwoLetterWordValidAfterTileDeselectDelay() const { return mTwoLetterWordValidAfterTileDeselectDelay; }

protected:
    void registerSerializedMembers() override;

private:
    Bounds mFirstTouchBounds;
    Bounds mUnselectedBounds;
    Bounds mSelectedBounds;
    Bounds mDiagonalAdjacentBounds;
    Bounds mTunnellingBounds;
    float mTwoLetterWordValidAfterTileDeselectDelay = 0.0f;
};

}  // namespace game
