/*
 * Finds the cells that a bonus tile clears and, on the way, writes the timing and direction of the
 * clearing into the tiles found. The public call resolves the tile's cell and board, then hands
 * them to the shape's own search. Lines walk outward arm by arm, the square looks at neighbours,
 * and the letter pattern scans the whole board. Lines set both delay and angle, the square sets
 * only angles, and the letter pattern sets only delays, so asking for the cells also changes
 * tiles.
 */
#include "game/levelState/bonusTiles/BonusTileClearPatterns.h"

#include <cmath>
#include <set>

#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/bonusTiles/BonusTileData.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/hazards/BlockBonusPatternComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"

namespace game {
namespace {

using engine::SceneObject;

/// By the direction on the screen in which a line's tiles are blown away.
constexpr float LINE_ANGLES[NUMBER_OF_DIRECTIONS] = {0, 0, 90, 180, 180, 180, 270, 0};
constexpr float DEGREES_PER_DIRECTION = 360.0f / NUMBER_OF_DIRECTIONS;

// Null both for an empty cell and for an occupant without a TileComponent.
TileComponent* tileIn(const GridSpaceComponent& gridSpace) {
    const SceneObject* const tile = gridSpace.getTileObject();
    return tile ? tile->getComponent<TileComponent>() : nullptr;
}

// Carrying the component is not enough: a blocker that reports it is not blocking lets the line
// through.
bool blocksLines(const GridSpaceComponent& gridSpace) {
    const SceneObject* const tile = gridSpace.getTileObject();
    const auto* const blocker = tile ? tile->getComponent<BlockBonusPatternComponent>() : nullptr;
    return blocker && blocker->isBlocking();
}

// Measured in cells along a straight line, so a diagonal neighbour is about 1.41 away and its
// delay is longer than that of a straight one.
float distanceBetween(const GridSpaceComponent& a, const GridSpaceComponent& b) {
    return static_cast<float>(std::hypot(a.getGridX() - b.getGridX(), a.getGridY() - b.getGridY()));
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BonusTileClearPatternHorizontalLine);
REGISTER_SERIALIZED_TYPE(BonusTileClearPatternVerticalLine);
REGISTER_SERIALIZED_TYPE(BonusTileClearPatternLeftDiagonalLine);
REGISTER_SERIALIZED_TYPE(BonusTileClearPatternRightDiagonalLine);
REGISTER_SERIALIZED_TYPE(BonusTileClearPatternSquare);
REGISTER_SERIALIZED_TYPE(BonusTileClearPatternLettersInWord);

auto IBonusTileClearPattern::getGridSpacesInClearPattern(const SceneObject* bonusTile, bool combined) const
    -> GridSpaces {
    const SceneObject* const root = bonusTile->getSceneRoot();
    const auto* const gameboard = root ? root->getComponent<GameboardComponent>() : nullptr;
    const GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(bonusTile);
    // A tile outside a scene has no root and thus no board, which ends here with an empty result.
    // The tile pointer itself must not be null.
    if (!gameboard || !gridSpace) return {};
    return findGridSpaces({*bonusTile, *gridSpace, *gameboard}, combined);
}

void IBonusTileClearPattern::calculateAndSetDistance(TileComponent& tile, const GridSpaceComponent& target,
                                                     const GridSpaceComponent& origin) const {
    const BonusTileData& data = BonusTileComponent::getBonusTileData();
    // The initial delay applies to the whole line and the rest grows with distance: with 0.1 at
    // first and 0.05 per cell, a tile three cells away waits 0.25.
    tile.setDelay(data.getBonusLineInitialDelay() + data.getBonusLineDistanceDelay() * distanceBetween(target, origin));
}

auto BonusTileClearPatternLine::findGridSpaces(const Source& source, bool combined) const -> GridSpaces {
    GridSpaces found;
    appendArm(source, mLine, found);
    appendArm(source, opposite(mLine), found);
    if (combined) {
        appendArm(source, mCrossing, found);
        appendArm(source, opposite(mCrossing), found);
    }
    return found;
}

void BonusTileClearPatternLine::appendArm(const Source& source, Direction direction, GridSpaces& found) const {
    const GameboardComponent& gameboard = source.gameboard;
    // The walk uses the board's direction, while the angle needs the one seen on the screen, which
    // depends on gravity.
    const Direction onScreen =
        GameboardUtilities::inverseGravityTransformForDirection(direction, gameboard.getGravity());

    // The test looks at the cell just left, not the one ahead. A blocking tile is therefore
    // included and then ends the arm, and if the bonus tile itself blocks, the arm stays empty.
    for (const GridSpaceComponent* previous = &source.gridSpace; !blocksLines(*previous);) {
        GridSpaceComponent* const next = gameboard.getAdjacentGridSpace(previous, direction);
        if (!next || !gameboard.isGridSpaceInteractable(next->getGridX(), next->getGridY())) return;
        // An empty cell adds nothing but does not stop the arm: for tile, empty, blocker, tile,
        // the first and third cells are taken.
        if (TileComponent* const tile = tileIn(*next)) {
            tile->setAngleToRotate(LINE_ANGLES[static_cast<int>(onScreen)]);
            calculateAndSetDistance(*tile, *next, source.gridSpace);
            found.push_back(next);
        }
        previous = next;
    }
}

auto BonusTileClearPatternSquare::findGridSpaces(const Source& source, bool combined) const -> GridSpaces {
    const GameboardComponent& gameboard = source.gameboard;
    GridSpaces found;
    const auto takeNeighbour = [&](const GridSpaceComponent* of, Direction direction) {
        // A null start is accepted because the combined pass below hands over the result of
        // another neighbour lookup, which is null at the board's edge.
        GridSpaceComponent* const neighbour = of ? gameboard.getAdjacentGridSpace(of, direction) : nullptr;
        TileComponent* const tile = neighbour ? tileIn(*neighbour) : nullptr;
        if (!tile) return;
        if (gameboard.isGridSpaceInteractable(neighbour->getGridX(), neighbour->getGridY())) found.push_back(neighbour);
        // With gravity Down the last two terms cancel and the direction alone sets the angle.
        // Gravity two eighths further round adds 90 degrees. The sum is not wrapped, as an angle
        // below 0 or above 360 still names the same rotation.
        const int eighths =
            static_cast<int>(direction) + static_cast<int>(gameboard.getGravity()) - static_cast<int>(Direction::Down);
        tile->setAngleToRotate(static_cast<float>(eighths) * DEGREES_PER_DIRECTION);
    };

    for (int eighths = 0; eighths < NUMBER_OF_DIRECTIONS; ++eighths) {
        takeNeighbour(&source.gridSpace, turned(Direction::Up, eighths));
    }
    if (combined) {
        for (const Direction direction : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
            // Steps from the straight neighbour once more the same way, adding up to four cells to
            // the eight. The first cell only has to exist; it may be empty.
            takeNeighbour(gameboard.getAdjacentGridSpace(&source.gridSpace, direction), direction);
        }
    }
    return found;
}

const BonusTileData& BonusTileClearPatternLettersInWord::getBonusTileData() {
    return BonusTileComponent::getBonusTileData();
}

auto BonusTileClearPatternLettersInWord::findGridSpaces(const Source& source, bool combined) const -> GridSpaces {
    const auto* const selection = source.gameboard.getRootComponent<TileSelectionComponent>();
    if (!selection) return {};

    std::set<char> letters;
    // The set drops repeats, so "BOOK" looks for B, O and K.
    for (const SceneObject* const tile : selection->getSelectedTiles())
        letters.insert(LetterTileComponent::letterOf(tile));
    if (letters.empty()) letters.insert(LetterTileComponent::letterOf(&source.tile));
    // Erased after the fallback, so a bonus tile without a letter leaves the set empty and matches
    // nothing, instead of matching every other tile without one.
    letters.erase(LetterTileComponent::NO_LETTER);

    const float delayPerCell = getBonusTileData().getBonusLettersDistanceDelay();
    GridSpaces found;
    for (GridSpaceComponent* const gridSpace : source.gameboard.getInteractableGridSpaces()) {
        const SceneObject* const tile = gridSpace->getTileObject();
        // The bonus tile is left out of its own result, even when combined takes every other tile.
        if (!tile || tile == &source.tile) continue;
        if (!combined && !letters.contains(LetterTileComponent::letterOf(tile))) continue;
        // Unlike a line there is no initial delay, so the wait is purely proportional to distance:
        // at 0.05 per cell, a tile 3 across and 4 up is 5 away and waits 0.25.
        tileIn(*gridSpace)->setDelay(delayPerCell * distanceBetween(*gridSpace, source.gridSpace));
        found.push_back(gridSpace);
    }
    return found;
}

}  // namespace game
