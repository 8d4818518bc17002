#pragma once

#include <string_view>
#include <vector>

#include "engine/serialization/Serialized.h"
#include "game/levelState/gameboard/Direction.h"

namespace engine {
class SceneObject;
}

namespace game {

class BonusTileData;
class GameboardComponent;
class GridSpaceComponent;
class TileComponent;

/// The shape that a bonus tile clears. Its directions turn with gravity.
class IBonusTileClearPattern : public engine::Serialized {
public:
    using GridSpaces = std::vector<GridSpaceComponent*>;

    /// The cells to clear; none for a tile that is on no board. It also gives their tiles the delays and angles that
    /// make the clearing ripple outward.
    GridSpaces getGridSpacesInClearPattern(const engine::SceneObject* bonusTile, bool combined) const;
    virtual std::string_view getPatternName() const = 0;

    /// Gives a tile of a line its delay.
    void calculateAndSetDistance(TileComponent& tile, const GridSpaceComponent& target,
                                 const GridSpaceComponent& origin) const;

protected:
    /// The bonus tile, and where it lies.
    struct Source {
        const engine::SceneObject& tile;
        const GridSpaceComponent& gridSpace;
        const GameboardComponent& gameboard;
    };

    virtual GridSpaces findGridSpaces(const Source& source, bool combined) const = 0;
};

/// A line through the bonus tile, and when combined also the one across it. Each arm ends at the window's edge, at a
/// hole, or on a blocking tile.
class BonusTileClearPatternLine : public IBonusTileClearPattern {
protected:
    /// The directions in which the first arms of the line and of its crossing run.
    BonusTileClearPatternLine(Direction line, Direction crossing) : mLine(line), mCrossing(crossing) {}

    GridSpaces findGridSpaces(const Source& source, bool combined) const override;

private:
    void appendArm(const Source& source, Direction direction, GridSpaces& found) const;

    Direction mLine;
    Direction mCrossing;
};

class BonusTileClearPatternHorizontalLine : public BonusTileClearPatternLine {
public:
    static constexpr char BONUS_PATTERN_HORIZONTAL_LINE[] = "BonusPatternHorizontalLine";

    BonusTileClearPatternHorizontalLine() : BonusTileClearPatternLine(Direction::Left, Direction::Up) {}
    std::string_view getPatternName() const override { return BONUS_PATTERN_HORIZONTAL_LINE; }
};

class BonusTileClearPatternVerticalLine : public BonusTileClearPatternLine {
public:
    static constexpr char BONUS_PATTERN_VERTICAL_LINE[] = "BonusPatternVerticalLine";

    BonusTileClearPatternVerticalLine() : BonusTileClearPatternLine(Direction::Up, Direction::Right) {}
    std::string_view getPatternName() const override { return BONUS_PATTERN_VERTICAL_LINE; }
};

class BonusTileClearPatternLeftDiagonalLine : public BonusTileClearPatternLine {
public:
    static constexpr char BONUS_PATTERN_LEFT_DIAGONAL_LINE[] = "BonusPatternLeftDiagonalLine";

    BonusTileClearPatternLeftDiagonalLine() : BonusTileClearPatternLine(Direction::UpLeft, Direction::UpRight) {}
    std::string_view getPatternName() const override { return BONUS_PATTERN_LEFT_DIAGONAL_LINE; }
};

class BonusTileClearPatternRightDiagonalLine : public BonusTileClearPatternLine {
public:
    static constexpr char BONUS_PATTERN_RIGHT_DIAGONAL_LINE[] = "BonusPatternRightDiagonalLine";

    BonusTileClearPatternRightDiagonalLine() : BonusTileClearPatternLine(Direction::UpRight, Direction::UpLeft) {}
    std::string_view getPatternName() const override { return BONUS_PATTERN_RIGHT_DIAGONAL_LINE; }
};

/// The eight neighbours, and when combined a second cell in each straight direction. Nothing blocks it.
class BonusTileClearPatternSquare : public IBonusTileClearPattern {
public:
    static constexpr char BONUS_PATTERN_SQUARE[] = "BonusPatternSquare";

    std::string_view getPatternName() const override { return BONUS_PATTERN_SQUARE; }

protected:
    GridSpaces findGridSpaces(const Source& source, bool combined) const override;
};

/// Every tile that carries a letter of the word, or with no word the bonus tile's own; when combined, every tile.
class BonusTileClearPatternLettersInWord : public IBonusTileClearPattern {
public:
    static constexpr char BONUS_PATTERN_LETTERS[] = "BonusPatternLetters";

    static const BonusTileData& getBonusTileData();
    std::string_view getPatternName() const override { return BONUS_PATTERN_LETTERS; }

protected:
    GridSpaces findGridSpaces(const Source& source, bool combined) const override;
};

}  // namespace game
