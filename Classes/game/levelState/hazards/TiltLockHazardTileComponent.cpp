/*
 * Ties a letter tile to one direction of gravity, so that it can be used only while the board's
 * gravity agrees. Two static functions bring the same rule to the word search: one asks whether a
 * single gravity suits the whole word, the other whether the present one does. A change of gravity
 * turns the tile, sets a target angle for the arrow, marks the board dirty and drops a selection
 * that holds the tile. The update signal then moves the arrow towards its target and refreshes the
 * lock.
 */
#include "game/levelState/hazards/TiltLockHazardTileComponent.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "engine/components/rendering/FollowSpineSlotComponent.h"
#include "engine/components/rendering/SpineAnimationComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/utility/GroupsComponent.h"
#include "engine/utilities/Chance.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/GravityRotationComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "stage/skeleton/SkeletonNode.h"

namespace game {
namespace {

using Self = TiltLockHazardTileComponent;

constexpr float FULL_TURN = 360.0f;
constexpr Direction GRAVITIES[] = {Direction::Up, Direction::Right, Direction::Down, Direction::Left};

}  // namespace

REGISTER_SERIALIZED_TYPE(TiltLockHazardTileComponent);

// A random direction stands unless the content sets TileDirection.
TiltLockHazardTileComponent::TiltLockHazardTileComponent()
    : mTileDirection(GRAVITIES[engine::randomIndex(std::size(GRAVITIES))]) {}

void TiltLockHazardTileComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&Self::mTileDirection>("TileDirection");
    registerReadOnlyMember<&Self::mGravityArrow>("GravityArrow");
    registerReadOnlyMember<&Self::mArrowAnimationName>("ArrowAnimationName");
    registerReadOnlyMember<&Self::mArrowAnimationDuration>("ArrowAnimationDuration");
    registerReadOnlyMember<&Self::mUnlockedViewTriggers>("UnlockedViewTriggers");
    registerReadOnlyMember<&Self::mLockedViewTriggers>("LockedViewTriggers");
    registerReadOnlyMember<&Self::mLockedLabelOpacity>("LockedLabelOpacity");
    registerReadOnlyMember<&Self::mAtlasName>("AtlasName");
    registerReadOnlyMember<&Self::mAlignedTexture>("AlignedTexture");
    registerReadOnlyMember<&Self::mNotAlignedTexture>("NotAlignedTexture");
}

void TiltLockHazardTileComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    engine::GroupsComponent::join(*getOwner(), levelGroups::HAZARD_TILE);
}

GameboardComponent& TiltLockHazardTileComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("could not find GameboardComponent");
}

TileComponent& TiltLockHazardTileComponent::getTile() const {
    return getOwner()->requireComponent<TileComponent>("could not find TileComponent");
}

engine::FollowSpineSlotComponent& TiltLockHazardTileComponent::getViewFollower() const {
    return getTile().getView()->requireComponent<engine::FollowSpineSlotComponent>(
        "could not find FollowSpineSlotComponent");
}

engine::SpineAnimationComponent& TiltLockHazardTileComponent::getArrow() const {
    ENGINE_ASSERT(mGravityArrow, "could not find GravityArrow");
    return mGravityArrow->requireComponent<engine::SpineAnimationComponent>("could not find SpineAnimationComponent");
}

void TiltLockHazardTileComponent::onAddedToScene() {
    auto& information =
        requireRootComponent<GameboardInformationComponent>("No gameboard information component defined.");
    // Both functions are static and find the locks on the board by themselves, so they do not
    // depend on this tile staying in the scene.
    information.addFilterFunction(&isWordPlayable);
    information.addPlayableNowCheck(&isWordOpen);
    const GameboardComponent& gameboard = getGameboard();
    gameboard.getGravityChangedSignal().connect<&Self::setTileStateForGravity>(this);
    gameboard.getGravityChangedSignal().connect<&Self::deselectAllTileOnRotate>(this);

    // setRotationForGravity() sets the tile's rotation itself, and a second component turning the
    // same object would compete with it.
    getOwner()->requireComponent<GravityRotationComponent>("could not GravityRotationComponent").setEnabled(false);
    getViewFollower().setRotationOverrideEnabled(true);
    takeControlOfArrow();

    setRotationForGravity(gameboard.getGravity());
    // Taken over directly, so the arrow enters already pointing the right way. It has to follow
    // setRotationForGravity(), which works out the target.
    mArrowAngle = mTargetAngle;
    setSelectableForGravity(gameboard.getGravity());
    getOwner()->getUpdateSignal().connect<&Self::onUpdate>(this);
}

void TiltLockHazardTileComponent::onRemovedFromScene() {
    getOwner()->getUpdateSignal().disconnect<&Self::onUpdate>(this);
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&Self::setTileStateForGravity>(this);
        gameboard->getGravityChangedSignal().disconnect<&Self::deselectAllTileOnRotate>(this);
    }
}

// The skeleton starts to run by itself at every entry, but keeps its animation.
void TiltLockHazardTileComponent::takeControlOfArrow() {
    engine::SpineAnimationComponent& arrow = getArrow();
    // A tile that comes back still has its current animation, and adding it again would queue a
    // second one behind it.
    if (!arrow.getSkeletonAnimation()->getState().current()) arrow.addAnimation(mArrowAnimationName, true);
    // Needed at each entry. Otherwise the animation would play on by its own clock, against the
    // frame that poseArrow() picks from the angle.
    arrow.getSkeletonAnimation()->unscheduleUpdate();
}

// Locks for Up and Up, with plain tiles between them, pass because one gravity opens both. Up and
// Left in one word fail, as no gravity suits the two together. The present gravity is not asked,
// so a word that first needs a turn still passes, and so does one without locks.
bool TiltLockHazardTileComponent::isWordPlayable(GameboardComponent& gameboard, WordList::Word& word) {
    std::optional<Direction> needed;
    for (const WordList::GridSpaceLocation cell : word.path) {
        const engine::SceneObject* const tile = gameboard.getTileObject(cell.x, cell.y);
        const auto* const lock = tile ? tile->getComponent<Self>() : nullptr;
        if (!lock) continue;
        if (needed && needed != lock->mTileDirection) return false;
        needed = lock->mTileDirection;
    }
    return true;
}

// The arrow plays no part: the list is searched as the board comes to rest after a turn, while the arrow still turns.
bool TiltLockHazardTileComponent::isWordOpen(const GameboardComponent& gameboard, const WordList::Word& word) {
    // Stricter than isWordPlayable(): under gravity Right, a word with a single lock for Up passes
    // there and fails here.
    return std::ranges::all_of(word.path, [&](const WordList::GridSpaceLocation cell) {
        const engine::SceneObject* const tile = gameboard.getTileObject(cell.x, cell.y);
        const auto* const lock = tile ? tile->getComponent<Self>() : nullptr;
        return !lock || lock->mTileDirection == gameboard.getGravity();
    });
}

void TiltLockHazardTileComponent::setTileStateForGravity(Direction gravity) {
    setRotationForGravity(gravity);
    setSelectableForGravity(gravity);
    // Which words can be played without a turn changes with gravity, even when no tile falls, and the hints choose
    // again once the board has been searched.
    getGameboard().markGameboardDirty();
}

// The tile turns with gravity like any other, and its view turns back, so that the face keeps its direction.
void TiltLockHazardTileComponent::setRotationForGravity(Direction gravity) {
    const float upright = GameboardUtilities::getRotationDegreesByGravity(gravity);
    getOwner()->setRotation(upright);
    // The two rotations add up to the angle of the tile's own direction. If the lookups give 90
    // for gravity and 180 for the tile, the tile turns by 90 and the view by another 90, which
    // makes 180 whatever gravity does next.
    getViewFollower().setRotationOverride(GameboardUtilities::getRotationDegreesByGravity(mTileDirection) - upright);

    mTargetAngle = GameboardUtilities::getInverseRotationDegreesByGravity(mTileDirection) + upright;
    // One subtraction is enough for two angles of at most 360 each: 270 plus 180 gives 450 and
    // becomes 90. A sum of exactly 360 stays, and turnArrow() treats it as no distance from 0.
    if (mTargetAngle > FULL_TURN) mTargetAngle -= FULL_TURN;
}

void TiltLockHazardTileComponent::setSelectableForGravity(Direction gravity) {
    const auto& letterTile = getOwner()->requireComponent<LetterTileComponent>("could not find LetterTileComponent");
    auto& letter =
        letterTile.getLetterView()->requireComponent<engine::SpriteComponent>("could not find SpriteComponent");
    const bool isOpen = isTileSelectable(gravity);
    // A trapped tile cannot be used in a word even when gravity agrees, yet its look below follows
    // gravity alone.
    const bool isTrapped = engine::GroupsComponent::isMember(*getOwner(), levelGroups::HAZARD_GRID_SPACE);

    getTile().setCanBeUsedInWordFormation(isOpen && !isTrapped, false);
    // Runs at each update as well as at a turn, so whatever these triggers set off has to bear
    // being repeated.
    trigger(isOpen ? mUnlockedViewTriggers : mLockedViewTriggers);
    letter.setOpacity(isOpen ? 1.0f : mLockedLabelOpacity);
}

// A turn can come in the middle of a swipe. If this tile is part of it the whole selection goes,
// whichever way gravity now points.
void TiltLockHazardTileComponent::deselectAllTileOnRotate(Direction /*gravity*/) {
    if (!getTile().isSelected()) return;
    requireRootComponent<TileSelectionComponent>("could not find TileSelectionComponent")
        .queueAllSelectedTileObjectsForDeselection(false);
}

void TiltLockHazardTileComponent::onUpdate(float seconds) {
    // The exact comparison works because turnArrow() assigns the target itself on its last step.
    if (mArrowAngle != mTargetAngle) turnArrow(seconds);
    // A tile that is being cleared keeps its last look and arrow pose.
    if (getTile().isClearing()) return;
    // Asked again here because the tile can enter or leave the hazard group without a change of
    // gravity.
    setSelectableForGravity(getGameboard().getGravity());
    poseArrow();
}

// The shorter way round, and clockwise on a tie.
void TiltLockHazardTileComponent::turnArrow(float seconds) {
    // From 350 to 10 this gives 10 - 350 + 360 = 20 and leaves 340 for the other way, so the arrow
    // turns clockwise through zero. From 10 to 350 it gives 340 against 20, and the arrow goes
    // back instead.
    const float clockwise = mTargetAngle - mArrowAngle + (mArrowAngle < mTargetAngle ? 0.0f : FULL_TURN);
    const float anticlockwise = FULL_TURN - clockwise;
    // The duration is that of a full turn, so a quarter turn takes a quarter of it. At 2 seconds,
    // an update of 0.05 seconds moves the arrow by 9 degrees.
    const float step = FULL_TURN * seconds / mArrowAnimationDuration;

    // Without this the last step would overshoot, and the arrow would swing about its target
    // without ever being equal to it.
    if (step >= std::min(clockwise, anticlockwise)) {
        mArrowAngle = mTargetAngle;
    } else if (clockwise <= anticlockwise) {
        mArrowAngle += step;
        if (mArrowAngle >= FULL_TURN) mArrowAngle -= FULL_TURN;
    } else {
        mArrowAngle -= step;
        if (mArrowAngle < 0.0f) mArrowAngle += FULL_TURN;
    }
}

void TiltLockHazardTileComponent::poseArrow() {
    engine::SpineAnimationComponent& arrow = getArrow();
    // The animation serves as a dial: 90 degrees shows the frame a quarter of the way through.
    arrow.showAnimationFrameForProgress(mArrowAngle / FULL_TURN);
    // With the skeleton's own update switched off, the chosen frame shows only if it is applied
    // here, and the world transforms must follow because they are worked out from the applied
    // pose.
    arrow.getSkeletonAnimation()->getState().apply();
    arrow.getSkeletonAnimation()->getSkeleton().updateWorldTransforms();
}

}  // namespace game
