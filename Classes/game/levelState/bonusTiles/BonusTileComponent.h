#pragma once

#include <memory>
#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "game/levelState/bonusTiles/BonusTileClearPatterns.h"

namespace game {

class BonusTileData;

/// Makes its tile take a whole pattern of others with it. While the player swipes, it marks those that it would take.
///
/// It must hear "Trigger" before the tile's `ClearOnTriggerComponent` has counted the hit.
class BonusTileComponent : public engine::BaseTriggerComponent {
public:
    using GridSpaces = IBonusTileClearPattern::GridSpaces;

    static const BonusTileData& getBonusTileData();

    /// Whether the selection holds this bonus tile and another, which makes the patterns of both larger.
    bool isCombined() const;
    GridSpaces getExplodingTiles() const;
    bool doesClearPatternContainBonus() const;

    /// Bonus tiles within the pattern pass both of these on to their own patterns.
    void markTilesToClear(stage::Color3 warningColor);
    void unmarkTilesToClear();

    void onTriggered();
    void explode();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    bool survivesNextHit() const;
    std::vector<engine::SceneObject*> getMarkedTiles() const;
    void playExplodeEffect(const std::vector<const GridSpaceComponent*>& cleared) const;
    void reset() { mMarkedGridSpaces.clear(); }

    std::unique_ptr<IBonusTileClearPattern> mClearPattern;
    std::string mExplodeEffect;
    stage::Color3 mTint = stage::BLACK;
    engine::MessageTriggers mClearTriggersOverride;  ///< Played by the tiles that it clears.
    engine::MessageTriggers mAdditionalClearTriggersWhenCombined;

    GridSpaces mMarkedGridSpaces;
    // These two end a chain of warnings that comes back to this tile.
    bool mIsMarking = false;
    bool mIsUnmarking = false;
};

}  // namespace game
