#pragma once

namespace game {

/// Clockwise from up. Grid x grows to the right and y upward. A gravity is one of the four straight directions.
enum class Direction { Up = 0, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft, None };

inline constexpr int NUMBER_OF_DIRECTIONS = 8;

/// Turned clockwise by that many eighths of a circle; anticlockwise when negative.
constexpr Direction turned(Direction direction, int eighths) {
    if (direction == Direction::None) return direction;
    const int sum = (static_cast<int>(direction) + eighths) % NUMBER_OF_DIRECTIONS;
    return static_cast<Direction>((sum + NUMBER_OF_DIRECTIONS) % NUMBER_OF_DIRECTIONS);
}

constexpr Direction opposite(Direction direction) { return turned(direction, NUMBER_OF_DIRECTIONS / 2); }

constexpr bool isVertical(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }

}  // namespace game
