/*
 * Plays a tile's trigger lists for landing and for the fall-in that opens a level. Landing is read
 * from the state changes of the tile's movement component. The fall-in moves nothing itself: it
 * hides the tile, turns its touch off, waits for a time worked out from the tile's place on the
 * board, then shows the tile, starts a left or right fall, restores touch and signals the end.
 */
#include "game/levelState/tiles/TileMovementTriggerComponent.h"

#include <cstdlib>

#include "engine/components/touch/TouchComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/levelState/tiles/TileMovementData.h"
#include "stage/actions/Actions.h"

namespace game {
namespace {

constexpr float DEFAULT_START_DELAY = 0.5f;

/// A cell's column and row as the player sees them under the board's gravity.
struct Place {
    int column;
    int row;
};

// Gravity Left and Right swap the axes, and Up and Right count rows from the far end. On a board 7
// cells high with gravity Up, y 6 becomes row 0 and y 0 becomes row 6.
Place findPlace(const GridSpaceComponent& gridSpace, const GameboardComponent& gameboard) {
    const int x = gridSpace.getGridX();
    const int y = gridSpace.getGridY();
    switch (gameboard.getGravity()) {
        case Direction::Up:
            return {x, gameboard.getVisibleHeight() - 1 - y};
        case Direction::Left:
            return {y, x};
        case Direction::Right:
            return {y, gameboard.getVisibleWidth() - 1 - x};
        default:
            return {x, y};
    }
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TileMovementTriggerComponent);

void TileMovementTriggerComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&TileMovementTriggerComponent::mLandedTriggers>("LandedTriggers");
    registerMember<&TileMovementTriggerComponent::mFallRightTriggers>("FallRightTriggers");
    registerMember<&TileMovementTriggerComponent::mFallLeftTriggers>("FallLeftTriggers");
}

void TileMovementTriggerComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    if (const auto* const movement = getOwner()->getComponent<TileMovementComponent>()) {
        movement->getStateChangedSignal().connect<&TileMovementTriggerComponent::onMovementStateChanged>(this);
    }
}

void TileMovementTriggerComponent::onMovementStateChanged(engine::BaseFSMState* state,
                                                          const std::string& previousStateName) {
    const bool wasMoving =
        previousStateName == engine::FSMComponent::getStateName<TileMovementComponent::MovingState>();
    // Both ends of the change are checked, so entering idle from any state but moving, as when a
    // resting tile is added to the scene, plays no landing.
    if (wasMoving && dynamic_cast<TileMovementComponent::IdleState*>(state)) trigger(mLandedTriggers);
}

void TileMovementTriggerComponent::fallIn(const GameboardComponent* gameboard, bool useConfiguredDelay) {
    const TileMovementData& data = TileMovementComponent::getTileMovementData();
    const GridSpaceComponent* const gridSpace = TileComponent::gridSpaceOf(getOwner());
    // A cleared tile still knows its old cell, so the cell is also asked whether it holds a tile.
    // A tile turned away here or below stays as it is and sends no end signal.
    if (!gridSpace || !gridSpace->getTileObject() || !gameboard) return;
    if (!gameboard->isGridSpaceVisible(gridSpace->getGridX(), gridSpace->getGridY())) return;

    const Place place = findPlace(*gridSpace, *gameboard);
    const int columnsFromMiddle = std::abs(place.column - gameboard->getVisibleWidth() / 2);
    // With a start delay of 0.5, an interval of 0.1 and a spacing of 0.05, a tile two columns from
    // the middle in row 3 appears after 0.5 + 0.2 + 0.15 = 0.85 seconds.
    const float seconds = (useConfiguredDelay ? data.getTileFallStartDelay() : DEFAULT_START_DELAY) +
                          data.getTileFallInterval() * static_cast<float>(columnsFromMiddle) +
                          data.getTileFallColumnSpacing() * static_cast<float>(place.row);

    using namespace stage::actions;
    // Hidden at once, or the first frame of the level would show the full board.
    setViewEnabled(false);
    // Odd columns fall left and even ones right, so neighbouring columns alternate.
    getOwner()->runAction(sequence(call(whileAlive([this] { determineTouchStateAndDisableTouch(findTouch()); })),
                                   delay(seconds), call(whileAlive([this, place] { appear(place.column % 2 != 0); }))));
}

void TileMovementTriggerComponent::appear(bool fallsLeft) {
    setViewEnabled(true);
    fallsLeft ? fallLeft() : fallRight();
    restoreTouch(findTouch());
    // Sent last, so that listeners find the tile visible and its touch restored.
    mTileAnimationEndedSignal(getOwner());
}

void TileMovementTriggerComponent::setViewEnabled(bool enabled) {
    // The tile component is there by now, as fallIn goes on only when gridSpaceOf has found a
    // cell, which it does for tiles alone.
    getOwner()->getComponent<TileComponent>()->setViewEnabled(enabled);
}

engine::TouchComponent* TileMovementTriggerComponent::findTouch() const {
    return getOwner()->getComponent<engine::TouchComponent>();
}

void TileMovementTriggerComponent::determineTouchStateAndDisableTouch(engine::TouchComponent* touch) {
    if (!touch) return;
    // Remembered so that a tile whose touch was already off does not come out of the fall-in with
    // it on.
    mWasTouchEnabled = touch->isEnabled();
    touch->setEnabled(false);
}

void TileMovementTriggerComponent::restoreTouch(engine::TouchComponent* touch) const {
    if (touch) touch->setEnabled(mWasTouchEnabled);
}

}  // namespace game
