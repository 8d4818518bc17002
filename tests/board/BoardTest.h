#pragma once

#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "support/LevelTest.h"

namespace support {

/// For boards whose letters spell nothing, and must not be shuffled for it.
inline constexpr char WITHOUT_WORD_SEARCH[] = R"({"GameboardInformationComponent": {"IsEnabled": false}})";

/// A level in which 'x' is a tile that never moves, and whose timings are round numbers. Tiles fall in after the goal
/// card.
class BoardTest : public LevelTest {
protected:
    using Board = game::GameboardComponent;
    using Direction = game::Direction;

    BoardTest() {
        defineTile('x', R"({"base": "objects/levels/tiles/baseTile"})");
        setConfig("gameboard/tileMovementData", R"({"TileMovementData": {
            "FallStepDuration": 0.1, "CascadeDelayDuration": 0.05, "ClearDelay": 0.1,
            "TileFallStartDelay": 2.3, "TileFallInterval": 0.01, "TileFallColumnSpacing": 0.01}})");
    }

    void drop(bool spawnNewTiles) {
        board().queueState<Board::DropTilesState>(spawnNewTiles);
        waitForIdle();
    }

    game::TileComponent& tile(int x, int y) const { return tileComponent<game::TileComponent>(x, y); }

    /// The cells whose tiles are not drawn in their middle.
    Path misplacedTiles() const {
        Path misplaced;
        for (const game::GridSpaceComponent* const cell : board().getAllGridSpaces()) {
            const engine::SceneObject* const object = cell->getTileObject();
            if (object && (!object->isRunning() || object->getPosition() != cell->getOwner()->getPosition())) {
                misplaced.push_back({cell->getGridX(), cell->getGridY()});
            }
        }
        return misplaced;
    }
};

}  // namespace support
