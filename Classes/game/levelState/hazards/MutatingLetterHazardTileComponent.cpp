/*
 * Shifts a tile's letter by one after a played word, in step with the other mutating tiles of the
 * board. A triggered word sets a flag, the drop that follows puts the tile in the TILE_UPDATING
 * group, and the mutation starts once no tile is moving. Two timers then lead from a random wait
 * through the flip to the letter change. A count shared through GameboardInformationComponent goes
 * up at the start of a mutation and down at its end, so that the last tile to finish can move the
 * board on.
 */
#include "game/levelState/hazards/MutatingLetterHazardTileComponent.h"

#include <cmath>
#include <random>

#include "engine/components/messages/triggers/GeneralTriggerComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/utilities/StringUtilities.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "stage/actions/Actions.h"
#include "stage/core/Clock.h"

namespace game {
namespace {

using engine::GroupsComponent;
using engine::GroupsManagerComponent;
using Self = MutatingLetterHazardTileComponent;

// Goes through the board's own object and not through the scene root, so a tile that has already
// left the scene can still give back its count.
GameboardInformationComponent& informationOn(const GameboardComponent& gameboard) {
    return gameboard.getOwner()->requireComponent<GameboardInformationComponent>(
        "No gameboard information component defined.");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(MutatingLetterHazardTileComponent);

MutatingLetterHazardTileComponent::MutatingLetterHazardTileComponent() {
    // Sent as a message with no mutation under way, this still changes the letter, but standDown()
    // then gives false and the shared count stays as it is.
    registerMessage<&Self::mutateLetter>(MESSAGE_MUTATE_LETTER);
}

void MutatingLetterHazardTileComponent::onRegisterSerializedMembers() {
    BaseHazardTileComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&Self::mLabelTriggers>("LabelTriggers");
    registerReadOnlyMember<&Self::mFlipTriggers>("FlipTriggers");
    registerReadOnlyMember<&Self::mMutateDelay>("MutateDelay");
    registerReadOnlyMember<&Self::mMinimumTriggerDelay>("MinimumTriggerDelay");
    registerReadOnlyMember<&Self::mMaximumTriggerDelay>("MaximumTriggerDelay");
}

void MutatingLetterHazardTileComponent::onInitialize() {
    BaseHazardTileComponent::onInitialize();
    // Either message can arrive while a timer is pending. Without this the timer would change the
    // letter of a tile that is going away, or of one taken from the pool for a new use.
    registerMessage<&Self::abandonMutation>(levelMessages::CLEAR);
    registerMessage<&Self::abandonMutation>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
}

GroupsManagerComponent& MutatingLetterHazardTileComponent::getGroupsManager() const {
    return requireRootComponent<GroupsManagerComponent>("No groups manager component in the scene");
}

void MutatingLetterHazardTileComponent::onAddedToScene() {
    mGameboard = &requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    mGameboard->getPostTileDropSignal().connect<&Self::onPostTileDrop>(this);
    mGameboard->getPostTilesTriggeredSignal().connect<&Self::onPostGameboardTriggered>(this);
    getGroupsManager().connectGroupChangedSignal<&Self::onTileMovementGroupChanged>(
        TileMovementComponent::MOVING_GROUP_NAME, this);
}

void MutatingLetterHazardTileComponent::onRemovedFromScene() {
    if (!mGameboard || !getSceneRoot()) return;
    mGameboard->getPostTileDropSignal().disconnect<&Self::onPostTileDrop>(this);
    mGameboard->getPostTilesTriggeredSignal().disconnect<&Self::onPostGameboardTriggered>(this);
    getGroupsManager().disconnectGroupChangedSignal<&Self::onTileMovementGroupChanged>(
        TileMovementComponent::MOVING_GROUP_NAME, this);

    // A selected tile only changes layer, and is back at once. One that stays away has been replaced.
    if (!mIsMutating || !getSceneRoot()->isRunning()) return;
    mGameboard->runAtNextStep(whileAlive([this, tile = stage::Ref<engine::SceneObject>(getOwner())] {
        if (!tile->isInScene()) abandonMutation();
    }));
}

void MutatingLetterHazardTileComponent::onPostTileDrop() {
    if (!isDue()) return;
    // Joined before the test for movement, so the tile already counts as updating while it waits
    // for the last mover to stop.
    GroupsComponent::join(*getOwner(), levelGroups::TILE_UPDATING);
    if (!getGroupsManager().getGroup(TileMovementComponent::MOVING_GROUP_NAME)) beginMutating();
}

void MutatingLetterHazardTileComponent::onTileMovementGroupChanged(
    const GroupsManagerComponent::GroupChangedEvent& event) {
    // isDue() turns false as soon as a mutation runs, so a group that empties a second time does
    // not raise the count twice.
    if (event.getType() == GroupsManagerComponent::GroupChangedEvent::Type::Emptied && isDue()) beginMutating();
}

void MutatingLetterHazardTileComponent::beginMutating() {
    // Counted here and not at the letter change, so that a tile with a short wait sees the others
    // as still unfinished.
    informationOn(*mGameboard).incrementTilesMutating();
    mIsMutating = true;

    std::mt19937 generator(stage::clock::nextSeed());
    // Each tile draws its own wait. With limits of 0.2 and 0.6 seconds, a draw of 0.5 gives 0.4
    // seconds.
    const float wait =
        std::lerp(mMinimumTriggerDelay, mMaximumTriggerDelay, std::uniform_real_distribution<float>()(generator));
    mTimer = runAfterDelay(wait, [this] { triggerTransitionSequence(); });
}

void MutatingLetterHazardTileComponent::triggerTransitionSequence() {
    if (mLabelTriggers) mLabelTriggers->triggerMessages();
    if (mFlipTriggers) mFlipTriggers->triggerMessages();
    // Replaces the timer that has just run out, so abandonMutation() stops whichever stage is
    // pending.
    mTimer = runAfterDelay(mMutateDelay, [this] { mutateLetter(); });
}

void MutatingLetterHazardTileComponent::mutateLetter() {
    auto* const letterTile = getOwner()->getComponent<LetterTileComponent>();
    // A tile that is being cleared keeps its letter, but still has to stand down below and give
    // back its count.
    if (letterTile && !getTile().isClearing()) {
        letterTile->setLetter(engine::StringUtilities::getNextLetterInAlphabet(letterTile->getLetter()), true);
    }
    if (standDown()) decrementTilesMutating();
}

// With three tiles mutating, the first two calls leave 2 and 1 and return; the third leaves 0 and,
// on an idle board, passes through TileMutatedState. The count is tested first, so it is given
// back even when the board is busy.
void MutatingLetterHazardTileComponent::decrementTilesMutating() {
    // In the middle of a turn the state at the head of the board's queue is not ours to dequeue.
    if (giveBackCount() > 0 || !mGameboard->isIdle()) return;
    mGameboard->queueState<GameboardComponent::TileMutatedState>();
    mGameboard->dequeueState();
}

// Gives the count back without queueing a state. For a tile with no mutation under way it only
// clears the flags and leaves the group.
void MutatingLetterHazardTileComponent::abandonMutation() {
    if (mTimer) getOwner()->stopAction(mTimer);
    if (standDown() && mGameboard) giveBackCount();
}

bool MutatingLetterHazardTileComponent::standDown() {
    // The exchange lets just one caller see true, so a mutation that is abandoned and then reset
    // for the pool gives its count back once.
    const bool wasMutating = std::exchange(mIsMutating, false);
    mWasWordPlayed = false;
    mTimer = nullptr;
    if (mGameboard && wasMutating) mGameboard->markGameboardDirty();
    // Last, because a drop that waits for the group ends inside this call.
    GroupsComponent::leave(*getOwner(), levelGroups::TILE_UPDATING);
    return wasMutating;
}

int MutatingLetterHazardTileComponent::giveBackCount() const {
    return informationOn(*mGameboard).decrementTilesMutating();
}

}  // namespace game
