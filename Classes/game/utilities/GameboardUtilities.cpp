/*
 * Translates between directions on the screen and directions relative to gravity, and answers
 * questions about grid positions. Relative directions are screen directions turned by the tilt of
 * gravity, which is zero when gravity points down. Steps on the grid come from turning a relative
 * direction back to the screen and looking it up in STEPS; the direction between two spaces goes
 * the other way, through DIRECTIONS. Screen y grows upwards.
 */
#include "game/utilities/GameboardUtilities.h"

#include <cstdlib>

#include "engine/components/utility/GroupsManagerComponent.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TriggerWithAdjacentTilesComponent.h"

namespace game {
namespace {

using engine::DeviceOrientation;

struct Step {
    int dx;
    int dy;
};

/// By screen direction.
constexpr Step STEPS[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 0}};

/// By the signs of dy and dx. Standing still has no direction of its own.
constexpr Direction DIRECTIONS[3][3] = {{Direction::DownLeft, Direction::Down, Direction::DownRight},
                                        {Direction::Left, Direction::UpLeft, Direction::Right},
                                        {Direction::UpLeft, Direction::Up, Direction::UpRight}};

// Gives -1, 0 or 1, so adding 1 makes a valid index into DIRECTIONS for a distance of any length.
constexpr int sign(int number) { return (number > 0) - (number < 0); }

/// How many eighths of a circle the gravity frame is turned against the screen.
constexpr int tiltOf(Direction gravity) { return static_cast<int>(gravity) - static_cast<int>(Direction::Down); }

}  // namespace

// From screen to gravity frame: with gravity Left the tilt is 2 eighths, and a screen Left becomes
// Down.
Direction GameboardUtilities::applyGravityTransformForDirection(Direction direction, Direction gravity) {
    return turned(direction, -tiltOf(gravity));
}

// From gravity frame to screen, undoing the method above: with gravity Left, Down becomes Left
// again.
Direction GameboardUtilities::inverseGravityTransformForDirection(Direction direction, Direction gravity) {
    return turned(direction, tiltOf(gravity));
}

void GameboardUtilities::getCoordinateDeltaInDirectionWithGravity(int& dx, int& dy, Direction direction,
                                                                  Direction gravity) {
    // The enum's value is the index, so STEPS must keep the order of Direction. Down under gravity
    // Left becomes screen Left, the step (-1, 0).
    const Step step = STEPS[static_cast<int>(inverseGravityTransformForDirection(direction, gravity))];
    dx = step.dx;
    dy = step.dy;
}

void GameboardUtilities::convertToNextCoordinateInDirectionWithoutGravity(int& x, int& y, Direction direction) {
    convertToNextCoordinateInDirectionWithGravity(x, y, direction, Direction::Down);
}

void GameboardUtilities::convertToNextCoordinateInDirectionWithGravity(int& x, int& y, Direction direction,
                                                                       Direction gravity) {
    Step step{};
    getCoordinateDeltaInDirectionWithGravity(step.dx, step.dy, direction, gravity);
    x += step.dx;
    y += step.dy;
}

// From (2, 5) to (4, 4) the signs are 1 for x and -1 for y, which gives DownRight on the screen
// before gravity is applied. Only signs count, so a far target need not lie exactly on that
// diagonal.
Direction GameboardUtilities::directionBetweenGridCoordinatesWithGravity(int x1, int y1, int x2, int y2,
                                                                         Direction gravity) {
    return applyGravityTransformForDirection(DIRECTIONS[sign(y2 - y1) + 1][sign(x2 - x1) + 1], gravity);
}

Direction GameboardUtilities::directionBetweenGridSpacesWithGravity(const GridSpaceComponent* gridSpaceFrom,
                                                                    const GridSpaceComponent* gridSpaceTo,
                                                                    Direction gravity) {
    ENGINE_ASSERT(gridSpaceFrom, "gridSpaceFrom is null");
    ENGINE_ASSERT(gridSpaceTo, "gridSpaceTo is null");
    return directionBetweenGridCoordinatesWithGravity(gridSpaceFrom->getGridX(), gridSpaceFrom->getGridY(),
                                                      gridSpaceTo->getGridX(), gridSpaceTo->getGridY(), gravity);
}

// Measures along the axis of gravity: (1, 2) and (4, 7) are 5 apart with gravity Down and 3 with
// gravity Left. Neither space may be null.
int GameboardUtilities::getVerticalDistanceBetweenInGridUnits(const GridSpaceComponent* a, const GridSpaceComponent* b,
                                                              Direction gravity) {
    return std::abs(isVertical(gravity) ? a->getGridY() - b->getGridY() : a->getGridX() - b->getGridX());
}

// Adjacent means sharing a side: diagonal neighbours add up to 2 and a space with itself to 0. A
// null space is adjacent to nothing.
bool GameboardUtilities::areGridSpacesAdjacent(const GridSpaceComponent* a, const GridSpaceComponent* b) {
    return a && b && std::abs(a->getGridX() - b->getGridX()) + std::abs(a->getGridY() - b->getGridY()) == 1;
}

float GameboardUtilities::getRotationDegreesByGravity(Direction gravity) {
    switch (gravity) {
        case Direction::Down:
            return 0.0f;
        case Direction::Left:
            return 90.0f;
        case Direction::Right:
            return 270.0f;
        default:
            return 180.0f;
    }
}

// Up and Down turn by 0 or 180 degrees, which undo themselves, so only sideways gravity is
// swapped: Left gives 270, which with its 90 makes a full circle.
float GameboardUtilities::getInverseRotationDegreesByGravity(Direction gravity) {
    return getRotationDegreesByGravity(isVertical(gravity) ? gravity : opposite(gravity));
}

Direction GameboardUtilities::getGravityForOrientation(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Portrait:
            return Direction::Down;
        case DeviceOrientation::PortraitUpsideDown:
            return Direction::Up;
        case DeviceOrientation::LandscapeLeft:
            return Direction::Left;
        case DeviceOrientation::LandscapeRight:
            return Direction::Right;
    }
    // Reached by an orientation that is none of the four above.
    return Direction::None;
}

DeviceOrientation GameboardUtilities::getOrientationForGravity(Direction gravity) {
    switch (gravity) {
        case Direction::Up:
            return DeviceOrientation::PortraitUpsideDown;
        case Direction::Left:
            return DeviceOrientation::LandscapeLeft;
        case Direction::Right:
            return DeviceOrientation::LandscapeRight;
        // Down lands here, and so do None and the diagonals, so None does not survive a trip
        // through both conversions.
        default:
            return DeviceOrientation::Portrait;
    }
}

void GameboardUtilities::setBreakablesEnabled(bool enabled, const std::set<engine::SceneObject*>& exceptions,
                                              const engine::GroupsManagerComponent* groupsManager) {
    const auto* const breakables = groupsManager->getGroup(levelGroups::of<TriggerWithAdjacentTilesComponent>());
    if (!breakables) return;
    // Loops over a copy, so a change to the group while a component is switched cannot invalidate
    // the iteration.
    for (engine::SceneObject* const breakable : std::vector(*breakables)) {
        auto* const reaction = breakable->getComponent<TriggerWithAdjacentTilesComponent>();
        // Exceptions keep the state they have; they are not set to the opposite.
        if (reaction && !exceptions.contains(breakable)) reaction->setEnabled(enabled);
    }
}

}  // namespace game
