/*
 * Answers where cells, tiles and neighbours are, and keeps the camera window and the gravity that
 * those answers depend on. Moving tiles is left to the queued states. A turn of the device enters
 * through onOrientationChanged, which queues a deselect and a tilt, or goes to takeTurnWhileHeld
 * while the board is held for the end. Touches that came down while the board was busy or closed
 * are remembered as ranges of touch numbers.
 */
#include "game/levelState/gameboard/GameboardComponent.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/components/layout/LayerManagerComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/orientationManager/AccelerometerManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceBorderComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "stage/input/Touch.h"

namespace game {
namespace {

using engine::SceneObject;

/// Where a window must start along one axis to have `center` in its middle. An even window has two middles.
int originForCenter(int center, int visible, int total, bool takesLowerMiddle) {
    // With 8 visible cells and a center of 10 the window starts at 6 and covers 6 to 13; with the
    // lower middle it starts at 7 and covers 7 to 14.
    const int origin = center - visible / 2 + (takesLowerMiddle && visible % 2 == 0 ? 1 : 0);
    // Keeps the window on the board: of 12 cells with 8 visible, the origin can't pass 4. The
    // total must not be smaller than the visible count, or the clamp has no valid range.
    return std::clamp(origin, 0, total - visible);
}

}  // namespace

REGISTER_SERIALIZED_TYPE(GameboardComponent);

void GameboardComponent::onRegisterSerializedMembers() {
    QueuedFSMComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&GameboardComponent::mTotalWidth>("TotalWidth");
    registerReadOnlyMember<&GameboardComponent::mTotalHeight>("TotalHeight");
    registerReadOnlyMember<&GameboardComponent::mVisibleWidth>("VisibleWidth");
    registerReadOnlyMember<&GameboardComponent::mVisibleHeight>("VisibleHeight");
    registerReadOnlyMember<&GameboardComponent::mCameraStartingX>("CameraStartingX");
    registerReadOnlyMember<&GameboardComponent::mCameraStartingY>("CameraStartingY");
    registerReadOnlyMember<&GameboardComponent::mGridDefinition>("GridDefinition");
    registerReadOnlyMember<&GameboardComponent::mTilesMap>("TilesMap");
    registerReadOnlyMember<&GameboardComponent::mGridSpacesMap>("GridSpacesMap");
    registerReadOnlyMember<&GameboardComponent::mFallThroughMap>("FallThroughMap");
}

bool GameboardComponent::isIdle() const { return isInState<IdleState>(); }

// Each pair leaves out its first number and includes its second. If touch 5 was the last at rest
// and touch 8 the last of the spell, then 6, 7 and 8 are refused and 5 is not.
bool GameboardComponent::didTouchBeginWhileBusy(const stage::Touch& touch) const {
    return std::ranges::any_of(mTouchesWhileBusy, [number = touch.getNumber()](const auto& spell) {
        return number > spell.first && number <= spell.second;
    });
}

// While busy, the spell of refused touches runs on until the board rests.
void GameboardComponent::setClosedToTouches(bool closed) {
    // The new value is stored even when the board is busy; just the bookkeeping of touches is
    // skipped then.
    if (std::exchange(mIsClosedToTouches, closed) == closed || !isIdle()) return;
    if (closed) {
        // Closing at rest starts a spell here, and opening ends it below, so touches in between
        // count as if the board had been busy.
        mLastTouchAtRest = stage::Touch::getLastNumber();
    } else {
        noteTouchesOfTheBusySpell();
    }
}

// A finger that came down in one busy spell is still refused after the next few.
void GameboardComponent::noteTouchesOfTheBusySpell() {
    constexpr std::size_t BUSY_SPELLS_KEPT = 4;
    const std::uint64_t last = stage::Touch::getLastNumber();
    // No finger came down during the spell, so it mustn't push an older one out of the list.
    if (last == mLastTouchAtRest) return;
    if (mTouchesWhileBusy.size() == BUSY_SPELLS_KEPT) mTouchesWhileBusy.erase(mTouchesWhileBusy.begin());
    mTouchesWhileBusy.emplace_back(mLastTouchAtRest, last);
}

engine::GroupsManagerComponent& GameboardComponent::getGroupsManager() const {
    return requireRootComponent<engine::GroupsManagerComponent>("GroupsManagerComponent doesn't exist in this scene");
}

// The grid

SceneObject* GameboardComponent::getTileObject(int x, int y) const {
    const GridSpaceComponent* const gridSpace = getGridSpace(x, y);
    return gridSpace ? gridSpace->getTileObject() : nullptr;
}

GameboardComponent::GridSpaces GameboardComponent::getGridSpaces(const std::vector<int>& coordinates) const {
    GridSpaces gridSpaces;
    // Reads the list as x, y pairs. {1, 2, 3, 4, 5} gives the cells (1, 2) and (3, 4), and the odd
    // 5 at the end is ignored.
    for (std::size_t i = 0; i + 1 < coordinates.size(); i += 2) {
        const int x = coordinates[i];
        const int y = coordinates[i + 1];
        GridSpaceComponent* const gridSpace = getGridSpace(x, y);
        ENGINE_ASSERT(gridSpace, "No grid space at coordinates x:" + std::to_string(x) + " y:" + std::to_string(y));
        gridSpaces.push_back(gridSpace);
    }
    return gridSpaces;
}

// Both edges of the window are included, and the cells come row by row from the lowest y.
// Coordinates without a cell add nothing, so the result may be shorter than the window's area.
GameboardComponent::GridSpaces GameboardComponent::getGridSpacesIn(const Window& window) const {
    GridSpaces gridSpaces;
    for (int y = window.minY; y <= window.maxY; ++y) {
        for (int x = window.minX; x <= window.maxX; ++x) {
            if (GridSpaceComponent* const gridSpace = getGridSpace(x, y)) gridSpaces.push_back(gridSpace);
        }
    }
    return gridSpaces;
}

// Empty cells are skipped, so positions in the result don't match those in the list passed in. The
// list itself must not hold null.
GameboardComponent::TileObjects GameboardComponent::getTileObjectsOf(const GridSpaces& gridSpaces) {
    TileObjects tiles;
    for (const GridSpaceComponent* const gridSpace : gridSpaces) {
        if (SceneObject* const tile = gridSpace->getTileObject()) tiles.push_back(tile);
    }
    return tiles;
}

GridSpaceComponent* GameboardComponent::getAdjacentGridSpace(int x, int y, Direction direction) const {
    // Moves the local x and y one step. The direction is read relative to gravity, unlike in
    // getAdjacentGridSpaceWithGaps, where it is a direction of the grid.
    GameboardUtilities::convertToNextCoordinateInDirectionWithGravity(x, y, direction, mGravity);
    return getGridSpace(x, y);
}

GridSpaceComponent* GameboardComponent::getAdjacentGridSpace(const GridSpaceComponent* gridSpace,
                                                             Direction direction) const {
    return gridSpace ? getAdjacentGridSpace(gridSpace->getGridX(), gridSpace->getGridY(), direction) : nullptr;
}

// The neighbours come clockwise from Up in the gravity frame, with missing ones left out. A null
// cell gives an empty list.
GameboardComponent::GridSpaces GameboardComponent::getAllAdjacentGridSpaces(const GridSpaceComponent* gridSpace) const {
    GridSpaces neighbours;
    for (int eighths = 0; eighths < NUMBER_OF_DIRECTIONS; ++eighths) {
        if (auto* const neighbour = getAdjacentGridSpace(gridSpace, turned(Direction::Up, eighths))) {
            neighbours.push_back(neighbour);
        }
    }
    return neighbours;
}

// Steps over holes in a straight line to the next cell, and gives null at the edge of the grid or
// when the way is shut. Coming from (2, 5) downward with holes at y 4 and 3, it reaches the cell
// at (2, 2) if the hole at y 3 lets tiles through.
GridSpaceComponent* GameboardComponent::getAdjacentGridSpaceWithGaps(int x, int y, Direction direction) const {
    if (direction == Direction::None) return nullptr;
    bool isWayOpen = getGridSpace(x, y) || doesHoleLetTilesFall(x, y, direction);
    for (;;) {
        GameboardUtilities::convertToNextCoordinateInDirectionWithoutGravity(x, y, direction);
        // Has to come before mGrid is indexed directly, and it is also what ends the loop when no
        // cell follows.
        if (!isWithinGrid(x, y)) return nullptr;
        if (GridSpaceComponent* const gridSpace = mGrid[x][y]) return isWayOpen ? gridSpace : nullptr;
        // Replaces the flag instead of combining it, so the hole next to the cell decides.
        isWayOpen = doesHoleLetTilesFall(x, y, direction);
    }
}

bool GameboardComponent::doesHoleLetTilesFall(int x, int y, Direction gravity) const {
    const auto border = mBorders.find({x, y});
    // A hole without a border entry counts as shut.
    return border != mBorders.end() && border->second->canTileFallFromNorthForGravity(gravity);
}

// Adds up the jumps a tile can make along the current gravity; the direction passed in isn't used.
// With gravity down, from (2, 5) over a cell at (2, 4) to one at (2, 1) beyond open holes, the
// result is 1 + 3 = 4. It is 0 when no cell can be reached.
int GameboardComponent::getNumGridSpacesToOffGridSpace(int x, int y, Direction) const {
    int distance = 0;
    while (const GridSpaceComponent* const next = getAdjacentGridSpaceWithGaps(x, y, mGravity)) {
        distance += std::abs(next->getGridX() - x) + std::abs(next->getGridY() - y);
        x = next->getGridX();
        y = next->getGridY();
    }
    return distance;
}

// The top is the edge that gravity points away from: with gravity Up that is row 0, with Left it
// is the last column. The default case stands for Right.
bool GameboardComponent::isCoordinateAtTopOfGrid(int x, int y) const {
    switch (mGravity) {
        case Direction::Up:
            return y == 0;
        case Direction::Down:
            return y == getGridHeight() - 1;
        case Direction::Left:
            return x == getGridWidth() - 1;
        default:
            return x == 0;
    }
}

// The camera

GameboardComponent::Window GameboardComponent::getWindow(int margin) const {
    const auto [x, y] = mCameraOrigin;
    // The bounds are inclusive and may lie outside the grid. An origin x of 2 with 8 visible cells
    // and a margin of 1 gives 1 to 10.
    return {x - margin, y - margin, x + mVisibleWidth - 1 + margin, y + mVisibleHeight - 1 + margin};
}

GameboardComponent::TileObjects GameboardComponent::getOpeningTileObjects() const {
    const GridSpaceComponent* const destination = findTourDestination();
    if (!destination) return getInteractableTileObjects();
    // Must work out the origin as centerCameraOn does, or these tiles would differ from those in
    // view once the camera is centered on the destination.
    const int x = originForCenter(destination->getGridX(), mVisibleWidth, mTotalWidth,
                                  mLastHorizontalGravity == Direction::Right);
    const int y =
        originForCenter(destination->getGridY(), mVisibleHeight, mTotalHeight, mLastVerticalGravity == Direction::Up);
    return getTileObjectsOf(getGridSpacesIn({x, y, x + mVisibleWidth - 1, y + mVisibleHeight - 1}));
}

const GridSpaceComponent* GameboardComponent::findTourDestination() const {
    const GridSpaceComponent* const start = findMarkedGridSpace(PanCameraState::PANNING_START_POSITION_GROUP);
    const GridSpaceComponent* const end = findMarkedGridSpace(PanCameraState::PANNING_END_POSITION_GROUP);
    const auto isVisible = [this](const GridSpaceComponent* cell) {
        return isGridSpaceVisible(cell->getGridX(), cell->getGridY());
    };
    // There is a tour when both marks exist and at least one of them is out of view. Otherwise the
    // result is null, and the opening tiles are those of the present window.
    return start && end && !(isVisible(start) && isVisible(end)) ? end : nullptr;
}

const GridSpaceComponent* GameboardComponent::findMarkedGridSpace(const std::string& group) const {
    const auto* const members = getGroupsManager().getGroup(group);
    // A mark counts if its group has exactly one member; with none or several there is no telling
    // which cell is meant.
    return members && members->size() == 1 ? TileComponent::gridSpaceOf(members->front()) : nullptr;
}

// Trims the window to the grid, so that callers can loop over the result with inclusive bounds.
void GameboardComponent::getInteractibleGridDimensions(int& minX, int& minY, int& maxX, int& maxY) const {
    const Window window = getWindow(0);
    minX = std::max(window.minX, 0);
    minY = std::max(window.minY, 0);
    maxX = std::min(window.maxX, getGridWidth() - 1);
    maxY = std::min(window.maxY, getGridHeight() - 1);
}

void GameboardComponent::moveCameraOriginTo(int x, int y, float duration) {
    // Old position minus new, because the layers move against the camera. With cells 60 points
    // wide, going from column 2 to 5 gives 120 - 300 = -180, a shift to the left.
    const stage::Vec2 offset =
        getScreenPositionForGridSpace(mCameraOrigin.first, mCameraOrigin.second) - getScreenPositionForGridSpace(x, y);
    if (duration > 0.0f) {
        mLayerManagerComponent->panAllLayers(duration, offset);
    } else {
        mLayerManagerComponent->moveAllLayers(offset);
    }
    // Changed after the offset has been taken from it, and at once even for a pan, so the window
    // queries answer for the target while the duration still runs.
    mCameraOrigin = {x, y};
}

void GameboardComponent::centerCameraOn(int x, int y, float duration) {
    // In an even window the extra cell lies on the side that gravity last pulled towards on that
    // axis: right for Right, above for Up, and left or below otherwise.
    moveCameraOriginTo(originForCenter(x, mVisibleWidth, mTotalWidth, mLastHorizontalGravity == Direction::Right),
                       originForCenter(y, mVisibleHeight, mTotalHeight, mLastVerticalGravity == Direction::Up),
                       duration);
}

stage::Size GameboardComponent::getGridSpaceSize() const {
    // A size of zero would put all cells at one point and make camera moves come to nothing.
    ENGINE_ASSERT(mGridSpaceSize.width != 0.0f && mGridSpaceSize.height != 0.0f,
                  "mGridSpaceSize hasn't been assigned yet");
    return mGridSpaceSize;
}

// Measured from cell (0, 0) without regard to the camera, which is why moveCameraOriginTo can use
// the difference of two such positions.
stage::Vec2 GameboardComponent::getScreenPositionForGridSpace(int x, int y) const {
    const stage::Size size = getGridSpaceSize();
    return {static_cast<float>(x) * size.width, static_cast<float>(y) * size.height};
}

// Gravity

void GameboardComponent::setGravityDirection(engine::DeviceOrientation orientation) {
    // Stored even when the orientation yields no gravity, so that takeTurnWhileHeld sees it as
    // taken already.
    mDeviceOrientation = orientation;
    const Direction gravity = GameboardUtilities::getGravityForOrientation(orientation);
    if (gravity == Direction::None) return;
    mGravity = gravity;
    (isVertical(gravity) ? mLastVerticalGravity : mLastHorizontalGravity) = gravity;
}

bool GameboardComponent::isTiltEnabled() const {
    return mLevelStatusComponent && mLevelStatusComponent->isTiltEnabled();
}

void GameboardComponent::onEnabled() {
    // The level status component must be set before the board is enabled, as it is used here
    // without a check.
    mLevelStatusComponent->getTiltEnabledChangedSignal().connectOnce<&GameboardComponent::onTiltEnabledChanged>(this);
    followTheDevice(isTiltEnabled());
}

void GameboardComponent::onDisabled() {
    // The accelerometer manager is reached through the globals, which can't be relied on while
    // they are being torn down.
    if (engine::Globals::isDestructing()) return;
    followTheDevice(false);
}

// The game follows the device, and the window turns with it, exactly while this board takes the turns. A lesson that
// holds the tilt therefore holds the window and everything over the level as well, rather than leave the board and
// the HUD lying on their side in a turned window.
void GameboardComponent::onTiltEnabledChanged() { followTheDevice(isEnabled() && isTiltEnabled()); }

void GameboardComponent::followTheDevice(bool follows) {
    engine::AccelerometerManager& accelerometer = engine::globals().getAccelerometerManager();
    const auto& turns = accelerometer.getOrientationChangedSignal();
    if (follows) {
        accelerometer.setAccelerometerEnabled(true);
        turns.connectOnce<&GameboardComponent::onOrientationChanged>(this);
        return;
    }
    // This board has to leave before the listeners are counted below, or its own connection would
    // keep the accelerometer on.
    turns.disconnect<&GameboardComponent::onOrientationChanged>(this);
    // On a retry the next level has been built, and listens, before this one is destroyed.
    if (turns.getSize() == 0) accelerometer.setAccelerometerEnabled(false);
}

void GameboardComponent::onOrientationChanged() {
    if (!isTiltEnabled() || !getOwner()->isRunning()) return;
    if (mIsHeldForTheEnd) {
        takeTurnWhileHeld();
        return;
    }
    // The selection is dropped before the board tilts, and both wait in the queue behind whatever
    // the board is doing.
    queueState<DeselectTilesState>();
    queueState<TiltState>(engine::globals().getAccelerometerManager().getOrientation());
}

void GameboardComponent::setHeldForTheEnd(bool held) {
    mIsHeldForTheEnd = held;
    // A turn during the finale waits behind its hold.
    takeTurnWhileHeld();
}

// Also when the board comes back to its hold, for a turn that came while it was taking the one before.
void GameboardComponent::takeTurnWhileHeld() {
    // A held board takes a turn from one of these two states. In another state it is still at
    // work, and the turn waits for the next call.
    if (!mIsHeldForTheEnd || !isTiltEnabled() || !(isInState<BlockedState>() || isInState<BeginFinaleState>())) return;
    const engine::DeviceOrientation orientation = engine::globals().getAccelerometerManager().getOrientation();
    // Without this, a call with no new turn would queue another tilt and release the hold for
    // nothing.
    if (orientation == mDeviceOrientation) return;
    queueState<DeselectTilesState>();
    queueState<TiltState>(orientation);
    // Puts the hold back once the tilt is over.
    queueState<BlockedState>();
    // Leaves the present hold, so that the states just queued can run.
    dequeueState();
}

// Overlays

void GameboardComponent::addOverlayObject(SceneObject* object, const std::string& layerName) {
    const auto* const overlay = object->getComponentDynamic<BaseGameboardOverlayComponent>();
    auto* const groups = object->getComponent<engine::GroupsComponent>();
    // An object that lacks either component is left alone: it joins no group and gets no parent.
    if (!overlay || !groups) return;
    groups->joinGroup(overlay->getName());
    // If the layer doesn't exist, the object is in its group but has not been put into the scene
    // here.
    if (stage::Node* const layer = mLayerManagerComponent->getLayer(layerName)) layer->addChild(object);
}

void GameboardComponent::removeOverlayObject(SceneObject* object) {
    const auto* const overlay = object->getComponentDynamic<BaseGameboardOverlayComponent>();
    auto* const groups = object->getComponent<engine::GroupsComponent>();
    if (!overlay || !groups) return;
    groups->leaveGroup(overlay->getName());
    object->removeFromParent();
}

// The result is null when there is no such group.
const engine::GroupsManagerComponent::Group* GameboardComponent::getOverlay(const std::string& name) const {
    return getGroupsManager().getGroup(name);
}

void GameboardComponent::removeOverlay(const std::string& name) {
    const auto* const members = getOverlay(name);
    if (!members) return;
    // Loops over a copy, because removeOverlayObject takes each member out of the very group being
    // read.
    for (SceneObject* const member : std::vector(*members)) removeOverlayObject(member);
}

}  // namespace game
