/*
 * Turns the moves that a drop queues for a tile into delayed move actions, and keeps the tile in
 * its moving state until the last one has ended. Moves are queued first, which settles a cascade
 * delay passed on through the cells, and are then processed together, each timed by the pass and
 * length of those before it. The count of running actions decides when the state changes, and a
 * return to idle clears the timing for the next drop.
 */
#include "game/levelState/tiles/TileMovementComponent.h"

#include <algorithm>

#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementData.h"
#include "game/utilities/GameboardUtilities.h"
#include "stage/actions/Actions.h"

namespace game {

REGISTER_SERIALIZED_TYPE(TileMovementComponent);

void TileMovementComponent::IdleState::onEnter() { getFSM<TileMovementComponent>().mTiming = {}; }

void TileMovementComponent::MovingState::onEnter() {
    engine::GroupsComponent::join(*getFSM()->getOwner(), MOVING_GROUP_NAME);
}

void TileMovementComponent::MovingState::onExit() {
    engine::GroupsComponent::leave(*getFSM()->getOwner(), MOVING_GROUP_NAME);
}

const TileMovementData& TileMovementComponent::getTileMovementData() {
    return engine::config<TileMovementData>(TILE_MOVEMENT_DATA_FILE);
}

TileMovementComponent* TileMovementComponent::ofMovable(const engine::SceneObject* tile) {
    auto* const movement = tile ? tile->getComponent<TileMovementComponent>() : nullptr;
    return movement && movement->isEnabled() ? movement : nullptr;
}

void TileMovementComponent::onInitialize() {
    registerMessage<&TileMovementComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

// A tile also enters the scene when it changes layer, and its moves go on then.
void TileMovementComponent::onAddedToScene() {
    if (mNumRunningActions == 0) setState<IdleState>();
}

void TileMovementComponent::reset() {
    mNumRunningActions = 0;
    setState<IdleState>();
    mQueuedAnimations.clear();
}

void TileMovementComponent::setQueuedAnimations(Moves moves, float cascadeDelay) {
    mQueuedAnimations = std::move(moves);
    mTiming.cascadeDelay = cascadeDelay;
    // Counts as set, so a move queued later does not derive the delay from its own cascade index
    // and can only raise this one.
    mTiming.isCascadeDelaySet = true;
}

void TileMovementComponent::queueAnimationToGridSpace(GridSpaceComponent* from, GridSpaceComponent* to, int pass,
                                                      int cascadeIndex) {
    const float cascadeStep = getTileMovementData().getCascadeDelayDuration();
    if (!std::exchange(mTiming.isCascadeDelaySet, true)) {
        mTiming.cascadeDelay = cascadeStep * static_cast<float>(cascadeIndex);
    }

    // The tile never starts before the one whose place it takes, and gives it a head start when their ways cross.
    const bool isStraight = !from || GameboardUtilities::areGridSpacesAdjacent(from, to);
    mTiming.cascadeDelay = std::max(mTiming.cascadeDelay, to->getCascadeDelay() + (isStraight ? 0.0f : cascadeStep));
    // Left on the vacated cell for the tile that enters it next, so the tile that leaves a cell
    // must be queued first. With a step of 0.05 and 0.1 left on the target cell, a straight move
    // waits at least 0.1 and a crossing one 0.15.
    if (from) from->setCascadeDelay(mTiming.cascadeDelay);

    mQueuedAnimations.push_back({from, to, pass});
}

void TileMovementComponent::processAnimationQueue() {
    // The queue is emptied before the loop, so a move queued meanwhile goes into a fresh list and
    // does not disturb this one.
    for (const QueueMovementInfo& move : std::exchange(mQueuedAnimations, {})) processAnimation(move);
}

void TileMovementComponent::processAnimation(const QueueMovementInfo& move) {
    abandonSwipe();
    if (mNumRunningActions++ == 0) setState<MovingState>();

    const Direction gravity = requireRootComponent<GameboardComponent>("GameboardComponent not found").getGravity();
    const int steps =
        move.from ? GameboardUtilities::getVerticalDistanceBetweenInGridUnits(move.from, move.to, gravity) : 1;
    const float stepSeconds = getTileMovementData().getFallStepDuration();
    const float seconds = stepSeconds * static_cast<float>(steps);

    // The actions all run at once, and only their delays keep them in order. With steps of 0.1, a
    // move of three cells in pass 1 starts at 0.1 and adds 0.2 afterwards, so a move in pass 2
    // starts at 0.4, just as the longer one ends.
    mTiming.accumulated += stepSeconds * static_cast<float>(move.pass - mTiming.lastPass);
    using namespace stage::actions;
    getOwner()->runAction(sequence(delay(mTiming.accumulated + mTiming.cascadeDelay),
                                   moveTo(seconds, move.to->getOwner()->getPosition()),
                                   call(whileAlive([this] { endMovementAction(); }))));
    mTiming.accumulated += seconds - stepSeconds;
    mTiming.lastPass = move.pass;
}

// Deselecting changes the tile's layer, which resets its timing.
void TileMovementComponent::abandonSwipe() {
    auto* const tile = getOwner()->getComponent<TileComponent>();
    if (!tile) return;
    const Timing timing = mTiming;
    tile->abandonSwipe();
    mTiming = timing;
}

void TileMovementComponent::endMovementAction() {
    if (--mNumRunningActions > 0) return;
    // When the last tile lands, a waiting drop starts before this one has become idle, and may move it again.
    mTiming = {};
    setState<IdleState>();
}

}  // namespace game
