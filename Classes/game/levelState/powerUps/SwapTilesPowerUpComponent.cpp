/*
 * Lets the player pick two tiles and swaps them on the board between two rounds of animation
 * lists. Picks arrive through the tile selection's signal, and the second one completes the
 * interaction a step later. The action then holds touch input, plays one list on each tile, trades
 * positions and cells when both have ended, and plays a second pair before it reports the end.
 * Touch input and the tiles' board connectors are given back by helpers that do nothing on a
 * second call, so an early removal from the scene can run them as well.
 */
#include "game/levelState/powerUps/SwapTilesPowerUpComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/SelectionRestrictions.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

TileComponent& tileOf(const engine::SceneObject* object) { return *object->getComponent<TileComponent>(); }

GridSpaceComponent& cellOf(const engine::SceneObject* tile) {
    GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(tile);
    ENGINE_ASSERT(gridSpace, "No LetterTileComponent on the first selected tile! Cannot swap tiles!");
    return *gridSpace;
}

GameboardComponent& boardOf(const engine::SceneComponent& component) {
    return component.requireRootComponent<GameboardComponent>("No GameboardComponent found!");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(SwapTilesPowerUpComponent);

void SwapTilesPowerUpComponent::onRegisterSerializedMembers() {
    BaseInteractablePowerUpComponent::onRegisterSerializedMembers();
    registerMember<&SwapTilesPowerUpComponent::mTile1PreTriggers>("Tile1PreTriggers");
    registerMember<&SwapTilesPowerUpComponent::mTile2PreTriggers>("Tile2PreTriggers");
    registerMember<&SwapTilesPowerUpComponent::mTile1PostTriggers>("Tile1PostTriggers");
    registerMember<&SwapTilesPowerUpComponent::mTile2PostTriggers>("Tile2PostTriggers");
}

void SwapTilesPowerUpComponent::onAddedToScene() {
    BaseInteractablePowerUpComponent::onAddedToScene();
    getTileSelection().getTileAddedSignal().connect<&SwapTilesPowerUpComponent::onTileAdded>(this);
}

// Removal can come before, during or after a swap. The touch hold and the connectors are given
// back here too, for the case that finishSwap() never ran.
void SwapTilesPowerUpComponent::onRemovedFromScene() {
    BaseInteractablePowerUpComponent::onRemovedFromScene();
    releaseTouches();
    restoreConnectors();
    getTileSelection().getTileAddedSignal().disconnect<&SwapTilesPowerUpComponent::onTileAdded>(this);
    GameboardComponent& board = boardOf(*this);
    board.getPowerupSelectionStateSignal().disconnect<&SwapTilesPowerUpComponent::onPowerupSelectionBegan>(this);

    // Entering idle afresh has hints and end conditions look at the changed board.
    if (board.isIdle() && getSceneRoot()->isRunning()) {
        // The board passes through the blocked state and straight back, since a board that is
        // already idle would not enter idle by itself. A scene root that no longer runs is left
        // alone.
        board.queueState<GameboardComponent::BlockedState>();
        board.dequeueState();
    }
}

// Picking

void SwapTilesPowerUpComponent::startUserInteraction() {
    // Connected before the base class starts the interaction, so that a signal sent during that
    // call is heard too.
    boardOf(*this).getPowerupSelectionStateSignal().connect<&SwapTilesPowerUpComponent::onPowerupSelectionBegan>(this);
    BaseInteractablePowerUpComponent::startUserInteraction();
}

void SwapTilesPowerUpComponent::onPowerupSelectionBegan() {
    getTileSelection().addSelectionRestriction(std::make_shared<LetterTileSelectionRestriction>());
    getTileSelection().addSelectionRestriction(std::make_shared<TileMovementSelectionRestriction>());
}

void SwapTilesPowerUpComponent::onTileAdded() {
    if (isSpent()) return;
    const std::vector<engine::SceneObject*> selected = getTileSelection().getSelectedTiles();
    // A first tile that is dropped and followed by another brings the size back to 1, so the list
    // can hold several tiles, or one tile twice. restoreConnectors() goes through them all.
    if (selected.size() == 1) {
        tileOf(selected.front()).setBoardConnectorEnabled(false);
        mTilesWithoutConnector.emplace_back(selected.front());
    } else if (selected.size() == mTiles.size()) {
        runAtNextStep([this] {
            // The finger may have dropped one of the two again within the frame.
            if (getTileSelection().getSelectedTiles().size() >= mTiles.size()) onUserInteractionCompleted();
        });
    }
}

void SwapTilesPowerUpComponent::deactivate() {
    restoreConnectors();
    BaseInteractablePowerUpComponent::deactivate();
}

// The list is emptied before the loop runs. The calls from deactivate(), finishSwap() and the
// removal can therefore follow one another in any order, and a connector is not touched again once
// it is back.
void SwapTilesPowerUpComponent::restoreConnectors() {
    for (const auto& tile : std::exchange(mTilesWithoutConnector, {})) tileOf(tile).setBoardConnectorEnabled(true);
}

// Swapping

void SwapTilesPowerUpComponent::performPowerUpAction() {
    // The flag pairs this call with a single endDisablingInput() in releaseTouches(), whichever of
    // finishSwap() and the removal comes first.
    engine::TouchComponent::beginDisablingInput();
    mIsHoldingTouches = true;

    const std::vector<engine::SceneObject*> selected = getTileSelection().getSelectedTiles();
    // First and last of the selection, in the order it returns them. Should it hold more than two,
    // those between take no part.
    mTiles = {selected.at(0), selected.back()};
    setForwardingToGridSpaces(true);
    // Both tiles are stopped before either is deselected, so that this cannot cut short anything
    // that deselect() starts.
    for (const auto& tile : mTiles) tile->stopAllActions();
    for (const auto& tile : mTiles) {
        tileOf(tile).deselect();
        tileOf(tile).getTriggersFinishedSignal().connect<&SwapTilesPowerUpComponent::onTriggersFinished>(this);
    }
    playOnTiles(mTile1PreTriggers, mTile2PreTriggers, BeforeSwap);
}

void SwapTilesPowerUpComponent::playOnTiles(const engine::MessageTriggers& first, const engine::MessageTriggers& second,
                                            ListId id) {
    // Reset before either list starts, so that a list which ends at once is already counted for
    // this round.
    mFinishedLists = 0;
    tileOf(mTiles[0]).playAnimationTriggers(first, id);
    tileOf(mTiles[1]).playAnimationTriggers(second, id);
}

void SwapTilesPowerUpComponent::onTriggersFinished(int listId) {
    // A foreign list id returns before the count is raised. In a round, the first tile's end makes
    // the count 1 and returns, and the second makes it 2, the size of mTiles, and goes on.
    if ((listId != BeforeSwap && listId != AfterSwap) || ++mFinishedLists != mTiles.size()) return;
    if (listId == BeforeSwap) {
        doSwap();
        playOnTiles(mTile1PostTriggers, mTile2PostTriggers, AfterSwap);
    } else {
        finishSwap();
    }
}

void SwapTilesPowerUpComponent::doSwap() {
    // Must come before the cells change hands. The cell to stop forwarding to is looked up from
    // the tile, so after the trade the call would reach the new cell and leave the link to the old
    // one in place.
    setForwardingToGridSpaces(false);
    // Both cells are fetched before either receives its new tile, because the lookup starts from
    // the tile.
    GridSpaceComponent& firstCell = cellOf(mTiles[0]);
    GridSpaceComponent& secondCell = cellOf(mTiles[1]);
    const stage::Vec2 firstPosition = mTiles[0]->getPosition();
    mTiles[0]->setPosition(mTiles[1]->getPosition());
    mTiles[1]->setPosition(firstPosition);
    firstCell.setTileObject(mTiles[1]);
    secondCell.setTileObject(mTiles[0]);
    setForwardingToGridSpaces(true);
}

void SwapTilesPowerUpComponent::finishSwap() {
    // The letters now stand in other places, so the words found earlier no longer match the board.
    // A root without this component skips the search.
    if (auto* const information = getRootComponent<GameboardInformationComponent>()) information->findAllWords();
    releaseTouches();
    restoreConnectors();
    setForwardingToGridSpaces(false);
    for (const auto& tile : mTiles) {
        tileOf(tile).getTriggersFinishedSignal().disconnect<&SwapTilesPowerUpComponent::onTriggersFinished>(this);
    }
    // Comes last, when touch input, connectors, forwarding and signal connections have all been
    // put back.
    onFinishedInternal();
}

// This lets the tiles' lists ask their cells for another layer.
void SwapTilesPowerUpComponent::setForwardingToGridSpaces(bool forwarding) {
    // Works on mTiles, so it may be called only after performPowerUpAction() has filled both
    // entries.
    for (const auto& tile : mTiles) {
        if (forwarding) {
            tile->startForwardingMessagesTo(cellOf(tile).getOwner());
        } else {
            tile->stopForwardingMessagesTo(cellOf(tile).getOwner());
        }
    }
}

void SwapTilesPowerUpComponent::releaseTouches() {
    if (std::exchange(mIsHoldingTouches, false)) engine::TouchComponent::endDisablingInput();
}

}  // namespace game
