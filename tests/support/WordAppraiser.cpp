/*
 * Scores a word by adding up what its tiles, its blasts and its hits on obstacles would do for the
 * goal of the level. The constructor reads the game mode, the letters still missing and the way to
 * the goal once; worthOf then works from these and from the live board. An appraiser therefore
 * goes stale as soon as tiles move, and a new board needs a new one.
 */
#include "support/WordAppraiser.h"

#include <algorithm>
#include <deque>

#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/endConditions/PhraseGuessedEndCondition.h"
#include "game/levelState/gameMode/TileGameModeComponent.h"
#include "game/levelState/gameMode/TowerGameModeComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/golfTiles/GoalTileComponent.h"
#include "game/levelState/golfTiles/TokenTileComponent.h"
#include "game/levelState/gridSpaces/CollectibleGridSpaceComponent.h"
#include "game/levelState/hazards/BombHazardTileComponent.h"
#include "game/levelState/tiles/ClearOnTriggerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"

namespace support {
namespace {

using game::Direction;

// All the weights share one scale and are simply added, so changing one shifts its balance with
// the rest: five plain tiles weigh as much as one counted tile.
constexpr double ANY_TILE = 0.2;
constexpr double COUNTED_TILE = 1.0;
constexpr double TILE_BESIDE_STAMP = 0.3;
constexpr double TILE_PER_ROW_OF_TOWER = 0.5;
constexpr double OBSTACLE_HIT = 1.0;
constexpr double STEP_TO_GOAL = 5.0;  ///< A stamp, a letter of the phrase, or a cell of the token's way.
constexpr double BOMB = 12.0;

constexpr Direction SIDES[] = {Direction::Down, Direction::Left, Direction::Right, Direction::Up};

Cell cellOf(const game::GridSpaceComponent& space) { return {space.getGridX(), space.getGridY()}; }

Cell beside(Cell cell, Direction side) {
    // The comparisons count as 0 or 1, so Up gives y + 1 and Right gives x + 1. The result may lie
    // off the board.
    return {cell.x + (side == Direction::Right) - (side == Direction::Left),
            cell.y + (side == Direction::Up) - (side == Direction::Down)};
}

// Null both for a cell without a tile and for a tile without the component, so callers need one
// test.
template <typename Component>
Component* componentAt(const Level& level, Cell cell) {
    const engine::SceneObject* const tile = level.tileAt(cell.x, cell.y);
    return tile ? tile->getComponent<Component>() : nullptr;
}

/// Where a tile comes next as it falls that way, across any holes that let it.
std::optional<Cell> nextCell(const Level& level, Cell cell, Direction side) {
    const auto* const next = level.board().getAdjacentGridSpaceWithGaps(cell.x, cell.y, side);
    return next ? std::optional(cellOf(*next)) : std::nullopt;
}

}  // namespace

WordAppraiser::WordAppraiser(const Level& level) : mLevel(level) {
    const game::BaseGameModeComponent* const mode = level.status().getGameMode();
    mIsTower = dynamic_cast<const game::TowerGameModeComponent*>(mode);
    mCountsTiles = mIsTower || dynamic_cast<const game::TileGameModeComponent*>(mode);
    // In a mode with another win condition the missing letters stay empty, and worthOfLetters then
    // gives 0.
    if (const auto* phrase = dynamic_cast<game::PhraseGuessedEndCondition*>(mode->getWinConditionToDisplay().get())) {
        mMissingLetters = phrase->getLettersRemaining();
    }
    measureWayToGoal();
}

// A breadth-first search backwards from the active goals: a cell gets one step more than the cell
// it can fall into, so the first count it receives is the smallest. Cells with no way to a goal
// stay out of the map.
void WordAppraiser::measureWayToGoal() {
    std::deque<Cell> frontier;
    for (const game::GridSpaceComponent* const space : mLevel.board().getAllGridSpaces()) {
        const Cell cell = cellOf(*space);
        if (componentAt<game::TokenTileComponent>(mLevel, cell)) mToken = cell;
        if (const auto* const goal = componentAt<game::GoalTileComponent>(mLevel, cell); goal && goal->isActive()) {
            mStepsToGoal[cell] = 0;
            frontier.push_back(cell);
        }
    }
    for (; !frontier.empty(); frontier.pop_front()) {
        const Cell cell = frontier.front();
        for (const game::GridSpaceComponent* const space : mLevel.board().getAllGridSpaces()) {
            const Cell from = cellOf(*space);
            // Falls run along a row or column, so this cheap test spares most cells the four
            // neighbour lookups.
            const bool isInLine = from.x == cell.x || from.y == cell.y;
            const auto leadsHere = [&](Direction side) { return nextCell(mLevel, from, side) == cell; };
            if (!isInLine || mStepsToGoal.contains(from) || std::ranges::none_of(SIDES, leadsHere)) continue;
            const bool isFixed = space->getTileObject() && !componentAt<game::TileMovementComponent>(mLevel, from);
            // A fixed tile bars the way unless words can break it; a breakable one counts as an
            // ordinary step.
            if (isFixed && !isBreakable(from)) continue;
            mStepsToGoal[from] = mStepsToGoal[cell] + 1;
            frontier.push_back(from);
        }
    }
}

double WordAppraiser::worthOf(const Level::Path& word, Direction gravity) const {
    const Cells cleared = cellsClearedBy(word);
    Cells hit;
    for (const Cell cell : word) {
        // Being a set, it counts an obstacle that touches two letters once. Neighbours of tiles
        // that a bonus blows up are not added.
        for (const Direction side : SIDES) hit.insert(beside(cell, side));
    }
    double worth = worthOfLetters(cleared) + worthOfTokenFall(cleared, gravity);
    for (const Cell cell : cleared) worth += worthOfClearing(cell);
    for (const Cell cell : hit) worth += worthOfHitting(cell);
    return worth;
}

WordAppraiser::Cells WordAppraiser::cellsClearedBy(const Level::Path& word) const {
    Cells cells(word.begin(), word.end());
    for (const Cell cell : word) {
        const auto* const bonus = componentAt<game::BonusTileComponent>(mLevel, cell);
        if (!bonus) continue;
        // Blasts are followed one level deep: a bonus tile that is caught in another's blast does
        // not add its own.
        for (const game::GridSpaceComponent* const space : bonus->getExplodingTiles()) cells.insert(cellOf(*space));
    }
    return cells;
}

double WordAppraiser::worthOfClearing(Cell cell) const {
    double worth = mCountsTiles ? COUNTED_TILE : ANY_TILE;
    // Clearing a tile in a column of height 4 is worth 1 + 0.5 * 4 = 3 in a tower.
    if (mIsTower) worth += TILE_PER_ROW_OF_TOWER * heightOfColumn(cell.x);
    if (hasStamp(cell)) worth += STEP_TO_GOAL;
    if (componentAt<game::BombHazardTileComponent>(mLevel, cell)) worth += BOMB;
    // Fresh letters around a stamp are the way to one that no word reaches now.
    if (std::ranges::any_of(SIDES, [&](Direction side) { return hasStamp(beside(cell, side)); })) {
        worth += TILE_BESIDE_STAMP;
    }
    return worth;
}

double WordAppraiser::worthOfHitting(Cell cell) const {
    if (!isBreakable(cell)) return 0;
    // The obstacle must be in line with the token and fewer steps from the goal than it is; then
    // the hit is worth 1 + 2.5 = 3.5.
    const bool stopsToken = mToken && mStepsToGoal.contains(cell) && mStepsToGoal.contains(*mToken) &&
                            (cell.x == mToken->x || cell.y == mToken->y) &&
                            mStepsToGoal.at(cell) < mStepsToGoal.at(*mToken);
    return OBSTACLE_HIT + (hasStamp(cell) || stopsToken ? STEP_TO_GOAL / 2 : 0);
}

double WordAppraiser::worthOfLetters(const Cells& cleared) const {
    // Letters are struck from a copy, so each missing one is paid for once: with "EEL" missing,
    // three cleared E's earn two letters, 10.
    std::string missing = mMissingLetters;
    for (const Cell cell : cleared) {
        if (const auto place = missing.find(mLevel.letterAt(cell.x, cell.y)); place != std::string::npos) {
            missing.erase(place, 1);
        }
    }
    return STEP_TO_GOAL * static_cast<double>(mMissingLetters.size() - missing.size());
}

double WordAppraiser::worthOfTokenFall(const Cells& cleared, Direction gravity) const {
    if (!mToken || !mStepsToGoal.contains(*mToken)) return 0;
    Cell landing = *mToken;
    for (auto cell = nextCell(mLevel, *mToken, gravity); cell; cell = nextCell(mLevel, *cell, gravity)) {
        const engine::SceneObject* const tile = mLevel.tileAt(cell->x, cell->y);
        // This comes before the test for cleared cells, so a tile that cannot move ends the fall
        // even if the word clears it.
        if (tile && !game::TileMovementComponent::ofMovable(tile)) break;
        // The token drops one cell for each gap on its way, while tiles that stay keep their room
        // beneath it. With a cleared, a kept and a cleared tile below, it drops two cells. Landing
        // never gets ahead of cell, so its next cell exists.
        if (!tile || cleared.contains(*cell)) landing = *nextCell(mLevel, landing, gravity);
    }
    const auto steps = mStepsToGoal.find(landing);
    // Going from 3 steps to 1 earns 10, and moving away costs in the same measure. Landing where
    // no way leads to the goal costs a flat 5.
    return steps == mStepsToGoal.end() ? -STEP_TO_GOAL : STEP_TO_GOAL * (mStepsToGoal.at(*mToken) - steps->second);
}

bool WordAppraiser::hasStamp(Cell cell) const {
    const game::GridSpaceComponent* const space = mLevel.board().getGridSpace(cell.x, cell.y);
    // Callers also ask about neighbours beyond the edge, where there may be no grid space.
    const auto* const stamp = space ? space->getOwner()->getComponent<game::CollectibleGridSpaceComponent>() : nullptr;
    return stamp && stamp->getNumberOfUsesToCollect() > 0;
}

/// Crates, crusts, traps and ice: all that holds still until enough words have been played beside it.
bool WordAppraiser::isBreakable(Cell cell) const {
    // The first test also ensures that there is a tile to hand to ofMovable.
    return componentAt<game::ClearOnTriggerComponent>(mLevel, cell) &&
           !game::TileMovementComponent::ofMovable(mLevel.tileAt(cell.x, cell.y));
}

// Looks down from the top row, so holes under the topmost tile count towards the height: a top
// tile in row 4 gives 5, and an empty column gives 0.
int WordAppraiser::heightOfColumn(int x) const {
    int height = mLevel.board().getGridHeight();
    while (height > 0 && !mLevel.tileAt(x, height - 1)) --height;
    return height;
}

}  // namespace support
