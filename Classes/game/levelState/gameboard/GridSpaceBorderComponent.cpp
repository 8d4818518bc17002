/*
 * Draws the rim at a position without a cell, and an arrow where tiles fall through it. The
 * neighbouring cells, looked up on the board, choose the edge and corner pieces; the fall flags
 * and the current gravity decide whether the arrow shows. The rim is worked out on entering the
 * scene, while the arrow is refreshed with each change of gravity or flags.
 */
#include "game/levelState/gameboard/GridSpaceBorderComponent.h"

#include "engine/components/rendering/TiledSpriteComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

using Flag = engine::TiledSpriteComponent::Direction;

/// The neighbour that calls for one piece of rim.
struct Piece {
    Flag flag;
    int dx;
    int dy;
};

constexpr Piece EDGES[] = {{Flag::Up, 0, 1}, {Flag::Down, 0, -1}, {Flag::Right, 1, 0}, {Flag::Left, -1, 0}};
// Corners borrow the four direction flags: Up stands for upper left, Down for lower right, Right
// for upper right and Left for lower left.
constexpr Piece CORNERS[] = {{Flag::Up, -1, 1}, {Flag::Down, 1, -1}, {Flag::Right, 1, 1}, {Flag::Left, -1, -1}};

}  // namespace

REGISTER_SERIALIZED_TYPE(GridSpaceBorderComponent);

void GridSpaceBorderComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&GridSpaceBorderComponent::mEdgesView>("EdgesView");
    registerReadOnlyMember<&GridSpaceBorderComponent::mCornersView>("CornersView");
}

void GridSpaceBorderComponent::onAddedToScene() {
    // Must come before the icon is refreshed, which reads the edge flag that this sets.
    refreshTileMapping();
    getGameboard().getGravityChangedSignal().connect<&GridSpaceBorderComponent::onGameboardGravityChanged>(this);
    refreshFallThroughIcon(getGameboard().getGravity());
}

void GridSpaceBorderComponent::onRemovedFromScene() {
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&GridSpaceBorderComponent::onGameboardGravityChanged>(this);
    }
    releaseIcon();
}

const GameboardComponent& GridSpaceBorderComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
}

void GridSpaceBorderComponent::setGridPosition(int x, int y, const GameboardComponent* gameboard) {
    mGridX = x;
    mGridY = y;
    getOwner()->setPosition(gameboard->getScreenPositionForGridSpace(x, y));
}

void GridSpaceBorderComponent::setTileFallFlags(int flags) {
    mFallFlags = flags;
    // Outside the scene there is no board to ask, so the flags are only stored and onAddedToScene
    // shows the result.
    if (getOwner()->isInScene()) refreshFallThroughIcon(getGameboard().getGravity());
}

void GridSpaceBorderComponent::refreshFallThroughIcon(Direction gravity) {
    const bool showsRim = mEdgesView && mEdgesView->getCurrentTileFlag() != 0;
    // Tiles come from the side opposite to gravity: with gravity Down, the Up bit must be set.
    if (!showsRim || !canTileFallFromNorthForGravity(gravity)) {
        releaseIcon();
        return;
    }
    // An icon already shown is kept and only turned.
    if (!mFallThroughIcon) {
        mFallThroughIcon = engine::globals().getSceneFactory().createSceneObject(levelPaths::FALL_THROUGH_ICON);
        getOwner()->addChild(mFallThroughIcon);
    }
    mFallThroughIcon->setRotation(GameboardUtilities::getRotationDegreesByGravity(gravity));
}

void GridSpaceBorderComponent::releaseIcon() {
    // Clears the member as the icon goes back to the pool, so a second call does nothing.
    if (mFallThroughIcon) std::exchange(mFallThroughIcon, nullptr)->putInPool(levelPaths::FALL_THROUGH_ICON);
}

void GridSpaceBorderComponent::refreshTileMapping() {
    const GameboardComponent& gameboard = getGameboard();
    const auto hasCell = [&](int dx, int dy) { return gameboard.getGridSpace(mGridX + dx, mGridY + dy) != nullptr; };

    std::set<Flag> edges;
    for (const Piece& edge : EDGES) {
        if (hasCell(edge.dx, edge.dy)) edges.insert(edge.flag);
    }
    // An edge that runs into a corner covers it already.
    std::set<Flag> corners;
    // With a single cell at (1, 1) the Right corner is drawn. If (1, 0) is a cell too, its Right
    // edge takes over and the corner is left out.
    for (const Piece& corner : CORNERS) {
        if (hasCell(corner.dx, corner.dy) && !hasCell(corner.dx, 0) && !hasCell(0, corner.dy))
            corners.insert(corner.flag);
    }
    if (mEdgesView) mEdgesView->setTile(edges);
    if (mCornersView) mCornersView->setTile(corners);
}

}  // namespace game
