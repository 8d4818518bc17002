/*
 * Decides, one tile at a time, whether it may join the selection, either from the components it
 * carries or by asking the selection on the scene's root.
 */
#include "game/levelState/gameboard/SelectionRestrictions.h"

#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"

namespace game {

bool AdjacentTileSelectionRestriction::isRestrictionMet(engine::SceneObject* tile) const {
    const engine::SceneObject* const root = tile->getSceneRoot();
    const auto* const selection = root ? root->getComponent<TileSelectionComponent>() : nullptr;
    // A tile outside a scene, or a root without a selection, passes, since there is nothing to
    // compare with.
    return !selection || selection->isAdjacentToPreviouslySelectedTile(tile);
}

bool LetterTileSelectionRestriction::isRestrictionMet(engine::SceneObject* tile) const {
    return tile->getComponent<LetterTileComponent>() != nullptr;
}

bool TileMovementSelectionRestriction::isRestrictionMet(engine::SceneObject* tile) const {
    return TileMovementComponent::ofMovable(tile) != nullptr;
}

}  // namespace game
