#pragma once

#include "engine/componentsCore/SceneComponent.h"
#include "game/levelState/gameboard/Direction.h"

namespace engine {
class TiledSpriteComponent;
}

namespace game {

class GameboardComponent;

/// A position beside a cell that holds none itself: a hole, or a piece of the ring around the grid.
/// It draws the board's rim, and knows from which sides tiles may fall across it.
class GridSpaceBorderComponent : public engine::SceneComponent {
public:
    static constexpr int directionToBitFlag(Direction direction) { return 1 << static_cast<int>(direction); }

    void setGridPosition(int x, int y, const GameboardComponent* gameboard);

    bool canTileFallFromDirection(Direction direction) const {
        return (mFallFlags & directionToBitFlag(direction)) != 0;
    }
    bool canTileFallFromNorthForGravity(Direction gravity) const { return canTileFallFromDirection(opposite(gravity)); }
    void setCanTileFallFromDirection(Direction direction) {
        setTileFallFlags(mFallFlags | directionToBitFlag(direction));
    }
    void setTileFallFlags(int flags);

    /// Shows an arrow while tiles pass through the rim here.
    void refreshFallThroughIcon(Direction gravity);
    /// Picks the pieces of rim that fit the cells around.
    void refreshTileMapping();

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    const GameboardComponent& getGameboard() const;
    void onGameboardGravityChanged(Direction gravity) { refreshFallThroughIcon(gravity); }
    void releaseIcon();

    engine::TiledSpriteComponent* mEdgesView = nullptr;
    engine::TiledSpriteComponent* mCornersView = nullptr;

    int mGridX = 0;
    int mGridY = 0;
    int mFallFlags = 0;
    stage::Ref<engine::SceneObject> mFallThroughIcon;
};

}  // namespace game
