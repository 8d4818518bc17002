/*
 * Restricts which board tiles take touches during a tutorial step, and can show a tile selector
 * over the allowed cells. Entering the scene applies the constraint and hooks two signals: the
 * board coming to rest, which applies it again, and the step's end condition, which lifts it.
 * Leaving the scene lifts it as well and removes the selector.
 */
#include "game/levelState/tutorial/ConstrainGameboardInteractionComponent.h"

#include <utility>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tutorial/TileSelectorComponent.h"
#include "game/levelState/tutorial/TutorialStepEndConditions.h"

namespace game {
namespace {

constexpr char TILE_SELECTOR_PATH[] = "objects/tutorial/tileSelector";

// Touch state is set on the tile object and not on the cell, so null entries and empty cells are
// passed over. A tile that fills such a cell later is covered only when the constraint is applied
// again.
void setTouchable(const GameboardComponent::GridSpaces& cells, bool touchable) {
    for (const GridSpaceComponent* cell : cells) {
        if (cell && cell->getTileObject()) engine::setTouchable(cell->getTileObject(), touchable);
    }
}

}  // namespace

REGISTER_SERIALIZED_TYPE(ConstrainGameboardInteractionComponent);

void ConstrainGameboardInteractionComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ConstrainGameboardInteractionComponent::mGridIndicesAllowed>("GridIndicesAllowed");
    registerMember<&ConstrainGameboardInteractionComponent::mIsTiltConstrained>("IsTiltConstrained");
    registerMember<&ConstrainGameboardInteractionComponent::mAlwaysConstrainBoard>("AlwaysConstrainBoard");
    registerMember<&ConstrainGameboardInteractionComponent::mSpawnTileSelector>("SpawnTileSelector");
    registerMember<&ConstrainGameboardInteractionComponent::mShouldHandSelectTiles>("ShouldHandSelectTiles");
}

void ConstrainGameboardInteractionComponent::onAddedToScene() {
    activateGameboardConstraint();
    // This also unlocks the tilt that the tutorial has locked, which is how a step teaches tilting.
    if (auto* const status = getRootComponent<LevelStatusManagerComponent>())
        status->setTiltEnabled(!mIsTiltConstrained);
    // An empty index list gives the hand nothing to trace, so no selector is made. One that
    // already exists is kept, not doubled.
    if (isEnabled() && mSpawnTileSelector && !mTileSelector && !mGridIndicesAllowed.empty()) spawnTileSelector();
}

void ConstrainGameboardInteractionComponent::onRemovedFromScene() {
    deactivateGameboardConstraint();
    removeTileSelector();
}

void ConstrainGameboardInteractionComponent::activateGameboardConstraint() {
    if (!getOwner()->isInScene()) return;
    // This takes effect at once if the board is at rest. A board still in motion is left alone
    // here and is picked up by the idle signal below.
    constrainGameboard();
    getGameboard().getEnterIdleStateSignal().connectOnce<&ConstrainGameboardInteractionComponent::constrainGameboard>(
        this);
    BaseTutorialStepEndConditionComponent::of(*getOwner())
        .getConditionMetSignal()
        .connectOnce<&ConstrainGameboardInteractionComponent::deactivateGameboardConstraint>(this);
}

void ConstrainGameboardInteractionComponent::deactivateGameboardConstraint() {
    if (!getOwner()->isInScene()) return;
    unConstrainGameboard();
    // The board is opened only if this step closed it, and only once. A step that lists cells
    // never sets the flag, so it leaves the board's closed state as it found it.
    if (std::exchange(mHasClosedBoard, false)) getGameboard().setClosedToTouches(false);
    // While this stays connected, the board's next rest would constrain it again after the step is
    // over.
    getGameboard().getEnterIdleStateSignal().disconnect<&ConstrainGameboardInteractionComponent::constrainGameboard>(
        this);
}

void ConstrainGameboardInteractionComponent::constrainGameboard() {
    // The idle signal that brings us here may already have removed this step.
    if (!getOwner()->isInScene() || (mGridIndicesAllowed.empty() && !mAlwaysConstrainBoard)) return;
    GameboardComponent& board = getGameboard();
    if (!board.isIdle()) return;
    // All tiles go off first and the listed ones come back on; the other order would switch the
    // listed ones off again. With indices 2, 3, 4, 3 the tiles at (2, 3) and (4, 3) end up
    // touchable and the others do not.
    setTouchable(board.getInteractableGridSpaces(), false);
    setTouchable(board.getGridSpaces(mGridIndicesAllowed), true);
    // With no cell left on, the board takes no finger, and none that comes down now may spell once the step ends.
    if (mGridIndicesAllowed.empty()) {
        board.setClosedToTouches(true);
        mHasClosedBoard = true;
    }
}

void ConstrainGameboardInteractionComponent::unConstrainGameboard() {
    if (const GameboardComponent& board = getGameboard(); board.isIdle())
        setTouchable(board.getInteractableGridSpaces(), true);
}

GameboardComponent& ConstrainGameboardInteractionComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("No gameboard component in the scene");
}

void ConstrainGameboardInteractionComponent::spawnTileSelector() {
    mTileSelector = engine::globals().getSceneFactory().createSceneObject(TILE_SELECTOR_PATH);
    auto& selector = mTileSelector->requireComponent<TileSelectorComponent>("Missing TileSelectorComponent");
    // Both settings go in before the selector joins the layer, because it turns its indices into
    // cells when it is added to the scene.
    selector.setGridIndicesToFollow(mGridIndicesAllowed);
    selector.setShouldSelectTiles(mShouldHandSelectTiles);
    requireRootComponent<engine::LayerManagerComponent>("Missing LayerManagerComponent")
        .getLayer(GameboardComponent::FOREGROUND_LAYER)
        ->addChild(mTileSelector);
}

void ConstrainGameboardInteractionComponent::removeTileSelector() {
    // The member is cleared before the removal, so disabling and leaving the scene can both call
    // this and the second call finds nothing to remove.
    if (const auto selector = std::exchange(mTileSelector, nullptr)) selector->removeFromParent();
}

}  // namespace game
