#pragma once

#include <set>

#include "engine/globals/orientationManager/DeviceOrientation.h"
#include "game/levelState/gameboard/Direction.h"

namespace engine {
class GroupsManagerComponent;
class SceneObject;
}  // namespace engine

namespace game {

class GridSpaceComponent;

/// Converts between the screen and the gravity frame, in which down is wherever tiles fall.
class GameboardUtilities {
public:
    GameboardUtilities() = delete;

    /// From the screen to the gravity frame.
    static Direction applyGravityTransformForDirection(Direction direction, Direction gravity);
    /// From the gravity frame to the screen.
    static Direction inverseGravityTransformForDirection(Direction direction, Direction gravity);

    static void getCoordinateDeltaInDirectionWithGravity(int& dx, int& dy, Direction direction, Direction gravity);
    static void convertToNextCoordinateInDirectionWithoutGravity(int& x, int& y, Direction direction);
    static void convertToNextCoordinateInDirectionWithGravity(int& x, int& y, Direction direction, Direction gravity);

    /// Only the signs of the differences count. The answer is in the gravity frame.
    static Direction directionBetweenGridCoordinatesWithGravity(int x1, int y1, int x2, int y2, Direction gravity);
    static Direction directionBetweenGridSpacesWithGravity(const GridSpaceComponent* gridSpaceFrom,
                                                           const GridSpaceComponent* gridSpaceTo, Direction gravity);
    /// Along the axis of gravity.
    static int getVerticalDistanceBetweenInGridUnits(const GridSpaceComponent* a, const GridSpaceComponent* b,
                                                     Direction gravity);
    /// Whether both exist and share an edge.
    static bool areGridSpacesAdjacent(const GridSpaceComponent* a, const GridSpaceComponent* b);

    /// The clockwise turn that makes a picture stand upright under that gravity, and the turn that undoes it.
    static float getRotationDegreesByGravity(Direction gravity);
    static float getInverseRotationDegreesByGravity(Direction gravity);

    static Direction getGravityForOrientation(engine::DeviceOrientation orientation);
    static engine::DeviceOrientation getOrientationForGravity(Direction gravity);

    /// Decides whether breakables react to their neighbours' clearing.
    static void setBreakablesEnabled(bool enabled, const std::set<engine::SceneObject*>& exceptions,
                                     const engine::GroupsManagerComponent* groupsManager);
};

}  // namespace game
