/*
 * Swaps one letter tile on the board for a new tile built from `mTilePath`, and carries the old
 * letter over. The base class calls `performPowerUpAction` once the power-up is consumed; it asks
 * `findBestCandidates` for the most suitable group of tiles, picks one at random and replaces it
 * in its cell. The board is neither blocked nor made to drop tiles here, as the cell is filled
 * again within the same call.
 */
#include "game/levelState/powerUps/AddTilePowerUpComponent.h"

#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/utilities/Chance.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/hazards/SpreadingTileStartComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

// Bonus tiles carry a letter too, so they are ruled out by name; otherwise one special tile could
// overwrite another.
bool isReplaceable(const engine::SceneObject& tile) {
    return tile.getComponent<TileComponent>() && tile.getComponent<LetterTileComponent>() &&
           !tile.getComponent<BonusTileComponent>();
}

// A tile without a cell counts as ordinary. A cell is special through its group or through its own
// spreading component, whatever tile lies on it.
bool isOnSpecialCell(const engine::SceneObject& tile) {
    const GridSpaceComponent* const cell = TileComponent::gridSpaceOf(&tile);
    if (!cell) return false;
    const auto* const groups = cell->getOwner()->getComponent<engine::GroupsComponent>();
    return (groups && groups->isInGroup(levelGroups::HAZARD_GRID_SPACE)) ||
           cell->getOwner()->getComponent<SpreadingTileStartComponent>();
}

}  // namespace

REGISTER_SERIALIZED_TYPE(AddTilePowerUpComponent);

void AddTilePowerUpComponent::onRegisterSerializedMembers() {
    BasePowerUpComponent::onRegisterSerializedMembers();
    registerMember<&AddTilePowerUpComponent::mTilePath>("TilePath");
}

void AddTilePowerUpComponent::performPowerUpAction() {
    const std::vector<engine::SceneObject*> candidates = findBestCandidates();
    // Returning here skips only the swap: `consumePowerUp` still goes on to deduct the item and
    // finish.
    if (candidates.empty()) {
        LOG(Notable) << "No Valid tiles for level";
        return;
    }

    engine::SceneObject* const newTile = engine::globals().getSceneFactory().createSceneObject(mTilePath);
    const engine::SceneObject& oldTile = *candidates[engine::randomIndex(candidates.size())];
    // The special tile need not have a letter; one without a letter component goes in as it was
    // created.
    if (auto* const letter = newTile->getComponent<LetterTileComponent>()) {
        const auto& oldLetter = oldTile.requireComponent<LetterTileComponent>(
            "No letter component defined for the powerup tile to replace");
        letter->setLetter(oldLetter.getLetter(), false);
    }

    // The cell is looked up while the old tile still lies in it, since the cell is what both of
    // the next steps work on.
    GridSpaceComponent* const cell =
        oldTile.requireComponent<TileComponent>("No tile component defined for the powerup tile to replace")
            .getGridSpace();
    ENGINE_ASSERT(cell, "No grid space component defined for the powerup tile to replace");
    cell->removeTileObject();
    cell->addTileObject(newTile);
}

// Sorts the tiles into three groups and returns the first that is not empty: plain, then hazards,
// then those on special cells. With no plain tile, two hazards and five tiles on special cells,
// only the two hazards are returned. An empty result means that nothing can be replaced.
std::vector<engine::SceneObject*> AddTilePowerUpComponent::findBestCandidates() const {
    std::vector<engine::SceneObject*> plain;
    std::vector<engine::SceneObject*> hazards;
    std::vector<engine::SceneObject*> onSpecialCells;
    // One chosen on the start card comes before the opening's tour, which may take the camera elsewhere.
    const GameboardComponent& board = getGameboard();
    const GameboardComponent::TileObjects tiles =
        getPowerUpManager().hasCameraPanEnded() ? board.getInteractableTileObjects() : board.getOpeningTileObjects();
    for (engine::SceneObject* tile : tiles) {
        if (!isReplaceable(*tile)) continue;
        const auto& groups = tile->requireComponent<engine::GroupsComponent>("No TileSelectionComponent exists!");
        // The hazard test comes first, so a hazard tile on a special cell counts as a hazard.
        if (groups.isInGroup(levelGroups::HAZARD_TILE)) {
            hazards.push_back(tile);
        } else {
            (isOnSpecialCell(*tile) ? onSpecialCells : plain).push_back(tile);
        }
    }
    if (!plain.empty()) return plain;
    return hazards.empty() ? onSpecialCells : hazards;
}

}  // namespace game
