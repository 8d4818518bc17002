/*
 * Ties one cell of the grid to the tile it holds. setTileObject is the central step: it tells the
 * tile its cell, swaps the reference, renews the drawing order and marks the board dirty, while
 * addTileObject and removeTileObject wrap it with the changes to the scene tree. Tiles are
 * children of a layer, not of the cell, so position and order are set on them explicitly. A change
 * of gravity reorders the tile as well.
 */
#include "game/levelState/gameboard/GridSpaceComponent.h"

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GridSpaceComponent);

void GridSpaceComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&GridSpaceComponent::mGridWidth>("GridWidth");
    registerMember<&GridSpaceComponent::mGridHeight>("GridHeight");
    registerMember<&GridSpaceComponent::mBackground>("Background");
}

void GridSpaceComponent::onInitialize() {
    registerMessage<&GridSpaceComponent::moveTileLayer>(MESSAGE_MOVE_TILE_LAYER);
}

void GridSpaceComponent::onAddedToScene() {
    // setGridPosition must have run before the cell enters the scene, as it supplies mGameboard.
    mGameboard->getGravityChangedSignal().connect<&GridSpaceComponent::setZByGridPosition>(this);
}

void GridSpaceComponent::onRemovedFromScene() {
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&GridSpaceComponent::setZByGridPosition>(this);
    }
}

void GridSpaceComponent::setGridPosition(int x, int y, GameboardComponent* gameboard) {
    mGridX = x;
    mGridY = y;
    mGameboard = gameboard;
    getOwner()->setPosition(gameboard->getScreenPositionForGridSpace(x, y));
}

std::string GridSpaceComponent::generateCoordString() const {
    return "(" + std::to_string(mGridX) + ", " + std::to_string(mGridY) + ")";
}

stage::Size GridSpaceComponent::getSize() const {
    // Both sizes must be set to count: a width of 64 with a height of 0 falls back to the
    // background sprite for both.
    if (mGridWidth != 0.0f && mGridHeight != 0.0f) return {mGridWidth, mGridHeight};
    ENGINE_ASSERT(mBackground, "A grid space needs GridWidth and GridHeight, or a Background");
    return mBackground->requireComponent<engine::SpriteComponent>("A grid space's Background needs a sprite").getSize();
}

void GridSpaceComponent::setTileObject(engine::SceneObject* tile) {
    if (tile) tile->requireComponent<TileComponent>("Scene object does not have a tile component").setGridSpace(this);
    // Callers go on using the tile that they have just taken out.
    if (mTileObject) mTileObject->keepUntilFrameEnd();
    mTileObject = tile;
    setZByGridPosition();
    // Cells filled before they join the scene do not mark the board.
    if (getOwner()->isInScene()) markGameboardDirty();
}

void GridSpaceComponent::addTileObject(engine::SceneObject* tile, engine::LayerManagerComponent* layerManager) {
    // The scene root is searched only if the caller passes no manager.
    const engine::LayerManagerComponent& layers = layerManager ? *layerManager : getLayerManager();
    setTileObject(tile);
    // The tile does not inherit the cell's position, because its parent is the layer.
    tile->setPosition(getOwner()->getPosition());
    layers.getLayer(GameboardComponent::TILESPACE_LAYER)->addChild(tile);
}

void GridSpaceComponent::removeTileObject() {
    if (!mTileObject) return;
    // Ends any swipe through the tile while it is still in place, before it leaves its parent and
    // the cell.
    mTileObject->requireComponent<TileComponent>("Scene object does not have a tile component").abandonSwipe();
    mTileObject->removeFromParent();
    setTileObject(nullptr);
}

void GridSpaceComponent::moveTileLayer(const std::string& layerName) {
    // An unknown layer name leaves the tile where it is.
    stage::Node* const layer = getLayerManager().getLayer(layerName);
    // A needless move would take the tile out of its groups for a moment, and somebody may be waiting for just that.
    if (mTileObject && layer && mTileObject->getParent() != layer) layer->addChild(mTileObject);
}

void GridSpaceComponent::setZByGridPosition() {
    if (!mTileObject) return;
    // The further a tile lies along gravity, the higher its order. On a grid of height 8 with
    // gravity Down, row 0 gets 8 and row 7 gets 1; with gravity Up, they get 0 and 7.
    switch (mGameboard->getGravity()) {
        case Direction::Up:
            return mTileObject->setZOrder(mGridY);
        case Direction::Right:
            return mTileObject->setZOrder(mGridX);
        case Direction::Left:
            return mTileObject->setZOrder(mGameboard->getGridWidth() - mGridX);
        default:
            return mTileObject->setZOrder(mGameboard->getGridHeight() - mGridY);
    }
}

void GridSpaceComponent::markGameboardDirty() { mGameboard->markGameboardDirty(); }

engine::LayerManagerComponent& GridSpaceComponent::getLayerManager() const {
    return requireRootComponent<engine::LayerManagerComponent>("SceneState must have a LayerMangerComponent");
}

}  // namespace game
