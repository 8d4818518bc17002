/*
 * Turns a list of grid indices into the bounds of the matching board cells, for the overlay to
 * light.
 */
#include "game/levelState/tutorial/GameboardHighlightData.h"

#include "engine/utilities/UIUtilities.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"

namespace game {

REGISTER_SERIALIZED_TYPE(GameboardHighlightData);

void GameboardHighlightData::registerSerializedMembers() {
    BaseHighlightData::registerSerializedMembers();
    registerMember<&GameboardHighlightData::mGridIndices>("GridIndices");
}

void GameboardHighlightData::calculateHighlightedRegions(const engine::SceneObject& context) {
    // Without this, a second calculation would add its bounds to those of the first.
    mHighlightedRegions.clear();
    const auto& board =
        context.getSceneRoot()->requireComponent<GameboardComponent>("No gameboard component in the scene");
    for (const GridSpaceComponent* cell : board.getGridSpaces(mGridIndices)) {
        // Null entries light nothing. Indices 1, 2, 5, 2 name the cells (1, 2) and (5, 2) and give
        // two regions if both exist.
        if (cell) mHighlightedRegions.push_back(engine::UIUtilities::getBounds(cell->getOwner(), true));
    }
}

}  // namespace game
