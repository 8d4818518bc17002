// How tiles fall. Up, down, left and right are those of the gravity frame throughout.
//
// A drop is decided at once, in passes. Each pass visits the cells from the bottom up and lets every empty one take a
// tile from above, so a tile moves at most once in a pass. The moves are only queued; they all start after the last
// pass.

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/GoalTileComponent.h"
#include "game/levelState/managers/LetterBagManagerComponent.h"
#include "game/levelState/managers/TileBagManagerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

using engine::SceneObject;

/// How far above its first cell a new tile starts, in points.
constexpr int SPAWN_DISTANCE = 100;

/// One step in a direction of the gravity frame, on the grid.
struct Step {
    Step(Direction direction, Direction gravity) {
        GameboardUtilities::getCoordinateDeltaInDirectionWithGravity(dx, dy, direction, gravity);
    }

    int dx = 0;
    int dy = 0;
};

bool isGoal(const SceneObject& tile) { return tile.getComponent<GoalTileComponent>() != nullptr; }

bool isEmptyCell(const GridSpaceComponent* gridSpace) { return gridSpace && !gridSpace->getTileObject(); }

}  // namespace

int GameboardComponent::dropTilesDown(bool spawnNewTiles) {
    mDrop.spawnsNewTiles = spawnNewTiles;
    std::vector<int> cascadeCounters(std::max(getGridWidth(), getGridHeight()));
    while (runDropPass(cascadeCounters)) ++mDrop.pass;
    const int passes = std::exchange(mDrop.pass, 0);

    for (TileSpawnData& spawn : mDrop.spawns) mTileBagManager->registerSpawnInfoToGenerate(&spawn);
    mTileBagManager->processSpawnInfoForDrop();
    startQueuedMoves();

    mDrop.spawns.clear();
    mDrop.hasUsedLetterOverride = false;
    return passes;
}

// A tile sets off one cascade step later for each tile that set off before it in its column, and in its row.
bool GameboardComponent::runDropPass(std::vector<int>& cascadeCounters) {
    const Step up(Direction::Up, mGravity);
    const Step right(Direction::Right, mGravity);
    int rowX = up.dx < 0 || right.dx < 0 ? getGridWidth() - 1 : 0;
    int rowY = up.dy < 0 || right.dy < 0 ? getGridHeight() - 1 : 0;

    bool hasMoved = false;
    for (; isWithinGrid(rowX, rowY); rowX += up.dx, rowY += up.dy) {
        int startedInRow = 0;
        for (int x = rowX, y = rowY; isWithinGrid(x, y); x += right.dx, y += right.dy) {
            int& startedInColumn = cascadeCounters[isVertical(mGravity) ? x : y];
            TileMovementComponent* mover = nullptr;
            if (!dropTileIntoGridSpace(mGrid[x][y], startedInColumn + startedInRow, mover)) continue;
            hasMoved = true;
            if (mover && mover->getQueuedAnimations().size() == 1) {
                ++startedInColumn;
                ++startedInRow;
            }
        }
    }
    return hasMoved;
}

bool GameboardComponent::dropTileIntoGridSpace(GridSpaceComponent* gridSpace, int cascadeIndex,
                                               TileMovementComponent*& mover) {
    if (!gridSpace) return false;
    const SceneObject* const occupant = gridSpace->getTileObject();
    if (occupant && !isGoal(*occupant)) return false;

    const Shaft shaft = lookUpFrom(*gridSpace);
    if (shaft.isOpen && shaft.source) {
        if (attemptMoveTileToGridSpace(shaft.source->getTileObject(), gridSpace, cascadeIndex, mover)) return true;
    } else if (shaft.isOpen && mDrop.spawnsNewTiles && !occupant) {
        mover = spawnTile(gridSpace, cascadeIndex);
        return true;
    }

    const bool awaitsTileFromAbove = shaft.source && !shaft.crossesHoles &&
                                     willGridSpaceBeRefilled(shaft.source->getGridX(), shaft.source->getGridY());
    if (!awaitsTileFromAbove && pullInTileDiagonally(gridSpace, cascadeIndex, mover)) return true;
    gridSpace->setCascadeDelay(0.0f);
    return false;
}

GameboardComponent::Shaft GameboardComponent::lookUpFrom(const GridSpaceComponent& gridSpace) const {
    const Step up(Direction::Up, mGravity);
    int x = gridSpace.getGridX() + up.dx;
    int y = gridSpace.getGridY() + up.dy;
    bool crossesHoles = false;
    bool crossesOpenHole = false;
    for (; isWithinGrid(x, y) && !mGrid[x][y]; x += up.dx, y += up.dy) {
        crossesHoles = true;
        crossesOpenHole |= doesHoleLetTilesFall(x, y, mGravity);
    }
    return {getGridSpace(x, y), crossesHoles, !crossesHoles || crossesOpenHole};
}

bool GameboardComponent::pullInTileDiagonally(GridSpaceComponent* gridSpace, int cascadeIndex,
                                              TileMovementComponent*& mover) {
    const bool isRightFirst = gridSpace->shouldTryFillInFromAboveRightFirst();
    gridSpace->toggleShouldTryFillInFromAboveRightFirst();
    const Direction first = isRightFirst ? Direction::UpRight : Direction::UpLeft;
    const Direction second = isRightFirst ? Direction::UpLeft : Direction::UpRight;
    return tryPullInTileFromDirection(gridSpace, first, cascadeIndex, mover) ||
           tryPullInTileFromDirection(gridSpace, second, cascadeIndex, mover);
}

bool GameboardComponent::tryPullInTileFromDirection(GridSpaceComponent* gridSpace, Direction direction,
                                                    int cascadeIndex, TileMovementComponent*& mover) {
    const GridSpaceComponent* const source = getAdjacentGridSpace(gridSpace, direction);
    if (!source) return false;

    // Falling straight comes first.
    const GridSpaceComponent* const below = getAdjacentGridSpace(source, Direction::Down);
    if (isEmptyCell(below)) return false;

    // The cell on the source's other side is visited later in this pass, and it may be that one's turn.
    if (direction == Direction::UpRight) {
        const GridSpaceComponent* const rival = getAdjacentGridSpace(below, Direction::Right);
        if (isEmptyCell(rival) && !rival->shouldTryFillInFromAboveRightFirst()) return false;
    }
    return attemptMoveTileToGridSpace(source->getTileObject(), gridSpace, cascadeIndex, mover);
}

bool GameboardComponent::attemptMoveTileToGridSpace(SceneObject* tile, GridSpaceComponent* gridSpace, int cascadeIndex,
                                                    TileMovementComponent*& mover) {
    TileMovementComponent* const movement = TileMovementComponent::ofMovable(tile);
    if (!movement || !isEmptyCell(gridSpace)) return false;

    GridSpaceComponent* const from = TileComponent::gridSpaceOf(tile);
    gridSpace->setTileObject(tile);
    if (from) from->setTileObject(nullptr);
    const auto spawn = std::ranges::find(mDrop.spawns, tile, &TileSpawnData::tileObject);
    if (spawn != mDrop.spawns.end()) spawn->gridSpace = gridSpace;
    movement->queueAnimationToGridSpace(from, gridSpace, mDrop.pass, cascadeIndex);

    if (from && isGridSpaceVisible(from->getGridX(), from->getGridY())) {
        mover = movement;
    } else if (isGridSpaceInteractable(gridSpace->getGridX(), gridSpace->getGridY())) {
        engine::setTouchable(tile, true);
    }
    return true;
}

TileMovementComponent* GameboardComponent::spawnTile(GridSpaceComponent* gridSpace, int cascadeIndex) {
    SceneObject* const tile = engine::globals().getSceneFactory().createSceneObject(levelPaths::LETTER_TILE);
    gridSpace->addTileObject(tile, mLayerManagerComponent);
    engine::setTouchable(tile, false);

    const Step up(Direction::Up, mGravity);
    const int startX = static_cast<int>(tile->getPositionX()) + up.dx * SPAWN_DISTANCE;
    const int startY = static_cast<int>(tile->getPositionY()) + up.dy * SPAWN_DISTANCE;
    tile->setPosition(static_cast<float>(startX), static_cast<float>(startY));

    const bool takesOverride = !mDrop.hasUsedLetterOverride && mLetterBagManager->willDropFromOverride(
                                                                   mLevelStatusComponent->getNumberOfMovesElapsed());
    mDrop.hasUsedLetterOverride |= takesOverride;
    mDrop.spawns.push_back({startX, startY, takesOverride, gridSpace, cascadeIndex, mDrop.pass, tile});

    auto& movement = tile->requireComponent<TileMovementComponent>("A letter tile must have a TileMovementComponent");
    movement.queueAnimationToGridSpace(nullptr, gridSpace, mDrop.pass, cascadeIndex);
    return &movement;
}

void GameboardComponent::startQueuedMoves() {
    for (int x = getGridWidth() - 1; x >= 0; --x) {
        for (int y = 0; y < getGridHeight(); ++y) {
            if (auto* const movement = TileMovementComponent::ofMovable(getTileObject(x, y))) {
                movement->processAnimationQueue();
            }
        }
    }
}

// Follows the ways by which the drop brings tiles: straight down through a shaft that lets them, or diagonally. A shaft
// closed by a hole brings nothing, not even from the edge beyond it, so the cells below it must not wait for it.
// Looks at each cell once: the routes up through an empty board multiply by three with every row.
bool GameboardComponent::willGridSpaceBeRefilled(int x, int y) const {
    std::vector<const GridSpaceComponent*> open{getGridSpace(x, y)};
    std::set<const GridSpaceComponent*> seen;
    while (!open.empty()) {
        const GridSpaceComponent* const gridSpace = open.back();
        open.pop_back();
        if (!gridSpace || !seen.insert(gridSpace).second) continue;

        if (const SceneObject* const tile = gridSpace->getTileObject()) {
            if (TileMovementComponent::ofMovable(tile)) return true;
            continue;
        }
        if (const Shaft shaft = lookUpFrom(*gridSpace); shaft.isOpen) {
            if (!shaft.source && mDrop.spawnsNewTiles) return true;
            open.push_back(shaft.source);
        }
        for (const Direction diagonal : {Direction::UpRight, Direction::UpLeft}) {
            open.push_back(getAdjacentGridSpace(gridSpace, diagonal));
        }
    }
    return false;
}

bool GameboardComponent::pushTile(SceneObject* tile, GridSpaceComponent* gridSpace, Direction direction) {
    if (!isVertical(direction) && direction != Direction::Left) direction = Direction::Right;
    const Direction onward = GameboardUtilities::applyGravityTransformForDirection(direction, mGravity);

    GridSpaces run{gridSpace};
    while (!isEmptyCell(run.back())) {
        if (!run.back() || !TileMovementComponent::ofMovable(run.back()->getTileObject())) return false;
        run.push_back(getAdjacentGridSpace(run.back(), onward));
    }

    // The run moves as one, whatever delays the last drop has left in its cells.
    for (GridSpaceComponent* const cell : run) cell->setCascadeDelay(0.0f);
    for (std::size_t i = run.size() - 1; i > 0; --i) {
        SceneObject* const pushed = run[i - 1]->getTileObject();
        TileMovementComponent* mover = nullptr;
        attemptMoveTileToGridSpace(pushed, run[i], 0, mover);
        TileMovementComponent::ofMovable(pushed)->processAnimationQueue();
    }

    gridSpace->setTileObject(tile);
    if (auto* const movement = tile->getComponent<TileMovementComponent>()) {
        movement->queueAnimationToGridSpace(nullptr, gridSpace, 0, 0);
        movement->runAtNextStep([movement] { movement->processAnimationQueue(); });
    }
    return true;
}

}  // namespace game
