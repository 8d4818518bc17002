#pragma once

#include <cstdlib>
#include <string>

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class LayerManagerComponent;
}

namespace game {

class GameboardComponent;

/// One cell of the board. It stays in its place, and holds at most one tile.
class GridSpaceComponent : public engine::SceneComponent {
public:
    static constexpr char MESSAGE_MOVE_TILE_LAYER[] = "MoveTileLayer";

    void setGridPosition(int x, int y, GameboardComponent* gameboard);
    int getGridX() const { return mGridX; }
    int getGridY() const { return mGridY; }
    std::string generateCoordString() const;
    stage::Size getSize() const;

    engine::SceneObject* getTileObject() const { return mTileObject; }
    /// Only binds the two; the tile stays where it is on the screen. Null empties the cell.
    void setTileObject(engine::SceneObject* tile);
    /// Also puts the tile on the cell, in the tile layer. A cell outside the scene must be given the layer manager.
    void addTileObject(engine::SceneObject* tile, engine::LayerManagerComponent* layerManager = nullptr);
    /// Also takes the tile out of the scene.
    void removeTileObject();
    /// The tile keeps its actions, but leaves the scene and enters it again.
    void moveTileLayer(const std::string& layerName);
    /// Tiles that lie lower, by gravity, are drawn in front.
    void setZByGridPosition();
    void markGameboardDirty();

    /// When, in the current drop, the last tile to leave this cell sets off. The next one must not overtake it.
    float getCascadeDelay() const { return mCascadeDelay; }
    void setCascadeDelay(float seconds) { mCascadeDelay = seconds; }
    /// Which of the two upper diagonals feeds this cell first. They take turns.
    bool shouldTryFillInFromAboveRightFirst() const { return mTriesAboveRightFirst; }
    void toggleShouldTryFillInFromAboveRightFirst() { mTriesAboveRightFirst = !mTriesAboveRightFirst; }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    engine::LayerManagerComponent& getLayerManager() const;

    float mGridWidth = 0.0f;  ///< The background gives the size unless both of these do.
    float mGridHeight = 0.0f;
    engine::SceneObject* mBackground = nullptr;

    GameboardComponent* mGameboard = nullptr;
    stage::Ref<engine::SceneObject> mTileObject;
    int mGridX = 0;
    int mGridY = 0;
    float mCascadeDelay = 0.0f;
    bool mTriesAboveRightFirst = (lrand48() & 1) != 0;
};

}  // namespace game
