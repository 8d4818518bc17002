#pragma once

#include <string>
#include <vector>

#include "game/levelState/hazards/BaseHazardTileComponent.h"

namespace game {

/// A crust that takes several hits. A tile with a letter is free to fall and to spell when one hit is left; one without
/// stays in the way until its last.
///
/// It must hear "Trigger" after the tile's `ClearOnTriggerComponent` has counted the hit.
class BreakableHazardTileComponent : public BaseHazardTileComponent {
public:
    static constexpr char BREAKABLE_TILE_CLEARED_STAT[] = "BreakableTileCleared";

    virtual bool canBeSelected() const;

    void onTrigger();
    /// Takes the crust off a tile with a letter.
    void clearBreakableTile();
    void setAppropriateTileImage();
    void playBreakableTriggeredAnimation();
    void recordBreakableTileClearedUserStatIfClearing() const;

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    void showHit();

    std::vector<std::string> mTriggerImages;  ///< The most broken first.
    engine::MessageTriggers mReduceToTwoBreaksTriggers;
    engine::MessageTriggers mReduceToOneBreakTriggers;
    engine::MessageTriggers mLastBreakTriggers;

    bool mHasLetter = false;
    bool mIsFreed = false;
};

}  // namespace game
