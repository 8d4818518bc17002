/*
 * Gathers the tiles that touches meet and leave during a frame and applies them in one update to a
 * single ordered list. The update selects first, then deselects, which also submits the word, and
 * finally lets a swipe that began meanwhile move up for the next frame. Tiles are selected and
 * deselected through their own components, which come back to addTileObjectToSelection and
 * removeLastTileFromSelection. Those two change the list and send the signals from which
 * WordFormationComponent spells its word.
 */
#include "game/levelState/gameboard/TileSelectionComponent.h"

#include <algorithm>
#include <cstdlib>

#include "engine/globals/Globals.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/hazards/MinimumWordLengthHazardTileComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/utilities/GameboardUtilities.h"
#include "stage/input/Touch.h"

namespace game {
namespace {

using engine::SceneObject;
using Tiles = std::vector<stage::Ref<SceneObject>>;

bool contains(const Tiles& tiles, const SceneObject* tile) {
    return std::ranges::find(tiles, tile, &stage::Ref<SceneObject>::get) != tiles.end();
}

void deselect(const SceneObject& tile) {
    if (auto* const component = tile.getComponent<TileComponent>()) component->deselect();
}

void colorLetter(const SceneObject& tile, bool valid) {
    if (auto* const letter = tile.getComponent<LetterTileComponent>()) letter->setTextSelectedAndValid(valid);
}

template <typename Component>
int countTilesWith(const Tiles& tiles) {
    const auto hasIt = [](const SceneObject* tile) { return tile->getComponent<Component>() != nullptr; };
    return static_cast<int>(std::ranges::count_if(tiles, hasIt));
}

// For a polymorphic object typeid gives the class it was created as, so the key is the concrete
// rule and not the interface.
std::type_index classOf(const ISelectionRestriction& restriction) { return typeid(restriction); }

}  // namespace

REGISTER_SERIALIZED_TYPE(TileSelectionComponent);

void TileSelectionComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&TileSelectionComponent::mLetterSelectionSoundEffectNames>("LetterSelectionSoundEffectNames");
}

void TileSelectionComponent::onEnabled() {
    getOwner()->getUpdateSignal().connectOnce<&TileSelectionComponent::update>(this);
}

void TileSelectionComponent::onDisabled() {
    getOwner()->getUpdateSignal().disconnect<&TileSelectionComponent::update>(this);
}

// The queues

void TileSelectionComponent::queueTileObjectForSelection(SceneObject* tile, const stage::Touch* touch) {
    // A finger that comes down as the last one lifts must not add its tile to the word that the lift submits.
    if (!mDeselectionQueue.empty()) {
        // Only the first tile of the waiting swipe sets its starting point; later touches in the
        // frame start further along the way.
        if (mNextSwipeQueue.empty()) mNextSwipeTouchPoint = touch->getPreviousLocation();
        if (!contains(mNextSwipeQueue, tile)) mNextSwipeQueue.emplace_back(tile);
        return;
    }
    // The first touch of a frame fixes the point, and the flag keeps later ones from moving it
    // until update clears it.
    if (!std::exchange(mIsTouchPointRecorded, true)) mTouchPoint = touch->getPreviousLocation();
    if (!isTileQueuedForSelection(tile)) mSelectionQueue.emplace_back(tile);
}

void TileSelectionComponent::queueTileObjectForDeselection(SceneObject* tile) {
    if (!contains(mDeselectionQueue, tile)) mDeselectionQueue.emplace_back(tile);
}

void TileSelectionComponent::queueAllSelectedTileObjectsForDeselection() {
    for (SceneObject* const tile : mSelectedTiles) queueTileObjectForDeselection(tile);
}

void TileSelectionComponent::queueAllSelectedTileObjectsForDeselection(bool submit) {
    // Queue first: the test for an empty queue below has to see these tiles, or a submit of false
    // would be lost.
    queueAllSelectedTileObjectsForDeselection();
    // With nothing to deselect, the refusal would wait for the player's next word and swallow that.
    mSubmitsOnRelease = submit || mDeselectionQueue.empty();
}

bool TileSelectionComponent::isTileQueuedForSelection(const SceneObject* tile) const {
    return contains(mSelectionQueue, tile);
}

// The order matters. Selecting before deselecting lets a tile met in the frame of the release
// still count in the submitted word. The next swipe comes last, because it sets the touch point
// flag that the line before it clears.
void TileSelectionComponent::update(float seconds) {
    mTimeSinceLastTileDeselection += seconds;
    if (selectQueuedTiles()) {
        updateSwipeDirection();
        playSelectionSound();
    }
    deselectQueuedTiles();
    mIsTouchPointRecorded = false;
    startNextSwipe();
}

/// True when the number of selected tiles changed on the way.
bool TileSelectionComponent::selectQueuedTiles() {
    bool hasChanged = false;
    while (!mSelectionQueue.empty()) {
        const std::size_t countBefore = mSelectedTiles.size();
        // The tile leaves the queue before it is selected, so the loop moves on even when the
        // selection does not take it.
        const stage::Ref<SceneObject> tile = takeNearestQueuedTile();
        auto* const letter = tile->getComponent<LetterTileComponent>();
        // A tile without a letter, or one that left the scene while it waited, is dropped. Counts
        // are compared around each tile, so an addition followed by a removal still reports a
        // change.
        if (letter && tile->isInScene()) letter->addToSelection();
        hasChanged |= mSelectedTiles.size() != countBefore;
    }
    return hasChanged;
}

void TileSelectionComponent::startNextSwipe() {
    if (mNextSwipeQueue.empty()) return;
    mSelectionQueue = std::exchange(mNextSwipeQueue, {});
    mTouchPoint = mNextSwipeTouchPoint;
    // Marks the point as taken, so that touches arriving before the next update do not replace it.
    mIsTouchPointRecorded = true;
}

// The queue must not be empty. Called repeatedly, this builds the chain: with the last tile at x 0
// and tiles queued at 200 and 100, it gives 100 first, and once that is selected, 200. While
// nothing is selected, the distance is measured from the touch point instead. Squared lengths are
// enough for comparing.
stage::Ref<SceneObject> TileSelectionComponent::takeNearestQueuedTile() {
    const SceneObject* const last = getLastTileInSelection();
    const auto nearest = std::ranges::min_element(mSelectionQueue, {}, [&](const SceneObject* tile) {
        const stage::Vec2 way =
            last ? tile->getPosition() - last->getPosition() : tile->convertToNodeSpace(mTouchPoint);
        return way.dot(way);
    });
    stage::Ref<SceneObject> tile = *nearest;
    mSelectionQueue.erase(nearest);
    return tile;
}

void TileSelectionComponent::deselectQueuedTiles() {
    if (mDeselectionQueue.empty()) return;
    auto* const wordFormation = getRootComponent<WordFormationComponent>();
    if (!wordFormation) return;

    // The word is submitted while its tiles are still selected, because judging it looks at them.
    // The exchange also restores the default, so a refusal holds for one deselection.
    if (std::exchange(mSubmitsOnRelease, true)) wordFormation->submitWord();

    // Tiles always leave from the end of the list, so going backwards makes the signals name the tile that leaves.
    const Tiles queued = std::exchange(mDeselectionQueue, {});
    // A copy, since deselecting shrinks the list being walked. With A B C D selected and A C D
    // queued, the first loop takes D and C and stops at B; the second then goes through the whole
    // queue and so reaches A.
    const Tiles selected = mSelectedTiles;
    for (auto tile = selected.rbegin(); tile != selected.rend() && contains(queued, *tile); ++tile) deselect(**tile);
    for (const SceneObject* const tile : queued) deselect(*tile);
}

// The selection

void TileSelectionComponent::addTileObjectToSelection(SceneObject* tile) {
    tile->requireComponent<TileComponent>("Scene object does not have a tile component");
    // Sent before the tile enters the list: a listener may clear the previous word's tiles here,
    // and the new one would go with them.
    mBeforeTileIsAddedSignal(tile);
    mSelectedTiles.emplace_back(tile);
    // Updated ahead of the signals, so their listeners read the direction that includes this tile.
    updateSwipeDirection();
    mTileAddedSignal(tile);
    mAfterTileIsAddedSignal(tile);
    // Comes after the signals, because the added letter may have changed whether the word can be
    // played.
    updateTileTextColor();
}

void TileSelectionComponent::removeLastTileFromSelection() {
    if (mSelectedTiles.empty()) return;
    // This local reference keeps the tile alive while the listeners run.
    const stage::Ref<SceneObject> tile = std::move(mSelectedTiles.back());
    mSelectedTiles.pop_back();
    updateSwipeDirection();
    mLastTileRemovedSignal(tile);
    mAfterLastTileIsRemovedSignal(tile);
    mTimeSinceLastTileDeselection = 0.0f;
    // The tile is no longer in the list, so the update below would not reach it.
    colorLetter(*tile, false);
    updateTileTextColor();
}

void TileSelectionComponent::deselectAllTiles() {
    const Tiles selected = mSelectedTiles;
    std::for_each(selected.rbegin(), selected.rend(), [](const SceneObject* tile) { deselect(*tile); });
    // Emptied without submitWord, so an abandoned swipe plays no word.
    for (const SceneObject* const tile : std::exchange(mDeselectionQueue, {})) deselect(*tile);
    mSelectedTiles.clear();
    // A tile met in this very frame would be selected after its touch has been forgotten, and never be let go.
    mSelectionQueue.clear();
    mNextSwipeQueue.clear();
    // A refusal still pending belonged to the abandoned swipe and must not carry over to the next.
    mSubmitsOnRelease = true;
}

void TileSelectionComponent::deselectTilesAfter(const SceneObject* tile) {
    const Tiles selected = mSelectedTiles;
    // The loop below has no end test of its own; it relies on the tile being found.
    if (!contains(selected, tile)) return;
    for (auto later = selected.rbegin(); *later != tile; ++later) deselect(**later);
}

std::vector<SceneObject*> TileSelectionComponent::getSelectedTiles() const {
    return {mSelectedTiles.begin(), mSelectedTiles.end()};
}

// Counts from 1, so place must not be 0. With three tiles, place 2 is index 1 and place 4 gives
// null.
SceneObject* TileSelectionComponent::getTileFromEnd(std::size_t place) const {
    return place <= mSelectedTiles.size() ? mSelectedTiles[mSelectedTiles.size() - place].get() : nullptr;
}

int TileSelectionComponent::countBonusTiles() const { return countTilesWith<BonusTileComponent>(mSelectedTiles); }

bool TileSelectionComponent::containsMinimumLengthTile() const {
    return countTilesWith<MinimumWordLengthHazardTileComponent>(mSelectedTiles) > 0;
}

bool TileSelectionComponent::isAdjacentToPreviouslySelectedTile(const SceneObject* tile) const {
    if (mSelectedTiles.empty()) return true;
    const GridSpaceComponent* const from = TileComponent::gridSpaceOf(getLastTileInSelection());
    const GridSpaceComponent* const to = TileComponent::gridSpaceOf(tile);
    // Diagonals count: (2,2) touches (3,3) but not (4,2). A tile without a cell is adjacent to
    // nothing once something is selected.
    return from && to && std::abs(from->getGridX() - to->getGridX()) <= 1 &&
           std::abs(from->getGridY() - to->getGridY()) <= 1;
}

void TileSelectionComponent::updateSwipeDirection() {
    mSwipeDirection = Direction::None;
    // Fewer than two tiles have no direction, so None stays.
    if (!getPenultimateTileInSelection()) return;
    const auto& gameboard = getOwner()->requireComponent<GameboardComponent>("Scene should have a gameboard component");
    mSwipeDirection = GameboardUtilities::directionBetweenGridSpacesWithGravity(
        TileComponent::gridSpaceOf(getPenultimateTileInSelection()),
        TileComponent::gridSpaceOf(getLastTileInSelection()), gameboard.getGravity());
}

void TileSelectionComponent::playSelectionSound() const {
    // Also reached when the selection has shrunk to nothing; the index below would then wrap
    // around.
    if (mSelectedTiles.empty()) return;
    const auto& sounds = mLetterSelectionSoundEffectNames;
    ENGINE_ASSERT(!sounds.empty(), "No letter selection sound effects");
    // Longer words repeat the last sound: with five sounds, two tiles play index 1 and seven play
    // index 4.
    engine::globals().getAudioManager().playSoundEffect(sounds[std::min(sounds.size(), mSelectedTiles.size()) - 1]);
}

void TileSelectionComponent::updateTileTextColor() const {
    const auto& selection = requireRootComponent<TileSelectionComponent>("Tile Selection Component must not be null");
    const auto& words = requireRootComponent<WordFormationComponent>("Word Formation Component must not be null");
    // While word formation is ignored, no letter is coloured as part of a valid word.
    const bool isValid = words.canWordBePlayed() && !selection.shouldIgnoreWordFormation();
    for (const SceneObject* const tile : mSelectedTiles) colorLetter(*tile, isValid);
}

// Restrictions

void TileSelectionComponent::addSelectionRestriction(std::shared_ptr<ISelectionRestriction> restriction) {
    const std::type_index type = classOf(*restriction);
    mRestrictions[type] = std::move(restriction);
}

void TileSelectionComponent::removeSelectionRestriction(const std::shared_ptr<ISelectionRestriction>& restriction) {
    mRestrictions.erase(classOf(*restriction));
}

// With no restrictions set, any tile passes.
bool TileSelectionComponent::areAllSelectionRestrictionsMet(SceneObject* tile) const {
    return std::ranges::all_of(mRestrictions, [&](const auto& entry) { return entry.second->isRestrictionMet(tile); });
}

}  // namespace game
