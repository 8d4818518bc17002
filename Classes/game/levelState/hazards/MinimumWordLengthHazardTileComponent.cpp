/*
 * Keeps a tile out of words that are too short, and shows how many more letters the current
 * selection needs. A filter rejects such words in the word search, and a restriction on the letter
 * tile covers the words that the player forms. Signals from the selection drive the label, the
 * outline and the countdown triggers, and tell the selected tiles whether they form a long enough
 * word. All these connections are made on entering the scene and depend on components at its root.
 */
#include "game/levelState/hazards/MinimumWordLengthHazardTileComponent.h"

#include <algorithm>

#include "engine/components/rendering/LabelComponent.h"
#include "engine/globals/poolManager/Pools.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GameboardInformationComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/gameboard/WordRestrictions.h"
#include "game/levelState/hazards/CountdownTriggerComponent.h"
#include "game/levelState/hazards/TileOutlineComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

using engine::SceneObject;
using Self = MinimumWordLengthHazardTileComponent;

constexpr char NO_WORD_FORMATION[] = "No WordFormationComponent defined.";
constexpr char NO_GAMEBOARD[] = "No GameboardComponent defined.";

}  // namespace

REGISTER_SERIALIZED_TYPE(MinimumWordLengthHazardTileComponent);

void MinimumWordLengthHazardTileComponent::onRegisterSerializedMembers() {
    BaseHazardTileComponent::onRegisterSerializedMembers();
    registerMember<&Self::mMinimumWordLength>("MinimumWordLength");
    registerMember<&Self::mLabelObject>("LabelObject");
    registerMember<&Self::mOutlineObject>("OutlineObject");
    registerMember<&Self::mCornerObject>("CornerObject");
    registerMember<&Self::mView>("View");
}

void MinimumWordLengthHazardTileComponent::onInitialize() {
    BaseHazardTileComponent::onInitialize();
    registerMessage<&Self::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);
    registerMessage<&Self::onTileCleared>(levelMessages::TILE_STARTED_CLEARING);
}

void MinimumWordLengthHazardTileComponent::onAddedToScene() {
    requireRootComponent<GameboardInformationComponent>("No gameboard information component defined.")
        .addFilterFunction(&isWordPlayable);

    const auto& words = requireRootComponent<WordFormationComponent>(NO_WORD_FORMATION);
    words.getInvalidWordSubmittedSignal().connect<&Self::onInvalidWordSubmitted>(this);
    auto& letterTile = getOwner()->requireComponent<LetterTileComponent>("No LetterTileComponent defined.");
    letterTile.setWordRestriction(std::make_shared<MinimumLengthWordRestriction>(&words, mMinimumWordLength));

    getSelection().getTileAddedSignal().connect<&Self::onTileAdded>(this);
    getSelection().getLastTileRemovedSignal().connect<&Self::onTileRemoved>(this);
    // Needed for onTileCleared(), which hears of clearing through the board and picks out its own
    // tile.
    requireRootComponent<GameboardComponent>(NO_GAMEBOARD).getOwner()->startForwardingMessagesTo(this);
    getTile().getTileDeselectSignal().connect<&Self::onTileDeselect>(this);

    ENGINE_ASSERT(mCornerObject, "Min word needs a corner");
    // Only the first entry sets the starting look; the flag is raised in the same step, so a later
    // entry leaves the display as it is.
    if (!std::exchange(mIsAppearanceInitialized, true)) updateAppearance(0);
}

void MinimumWordLengthHazardTileComponent::onRemovedFromScene() {
    // This signal belongs to the owner's own tile, so it is disconnected even when there is no
    // scene root. The rest hang on root components and need one.
    getTile().getTileDeselectSignal().disconnect<&Self::onTileDeselect>(this);
    if (!getSceneRoot()) return;

    const auto& words = requireRootComponent<WordFormationComponent>(NO_WORD_FORMATION);
    words.getInvalidWordSubmittedSignal().disconnect<&Self::onInvalidWordSubmitted>(this);
    getSelection().getTileAddedSignal().disconnect<&Self::onTileAdded>(this);
    getSelection().getLastTileRemovedSignal().disconnect<&Self::onTileRemoved>(this);
    requireRootComponent<GameboardComponent>(NO_GAMEBOARD).getOwner()->stopForwardingMessagesTo(this);
}

bool MinimumWordLengthHazardTileComponent::isWordPlayable(GameboardComponent& gameboard, WordList::Word& word) {
    // Every such hazard on the path must be satisfied, so the strictest one decides. With hazards
    // of 4 and 6, a path of 5 cells fails and one of 6 passes. Cells without a tile or hazard have
    // no say.
    return std::ranges::none_of(word.path, [&](WordList::GridSpaceLocation cell) {
        const SceneObject* const tile = gameboard.getTileObject(cell.x, cell.y);
        const auto* const hazard = tile ? tile->getComponent<Self>() : nullptr;
        return hazard && hazard->getMinimumLengthRequired() > word.path.size();
    });
}

TileSelectionComponent& MinimumWordLengthHazardTileComponent::getSelection() const {
    return requireRootComponent<TileSelectionComponent>("No TileSelectionComponent defined.");
}

TileOutlineComponent& MinimumWordLengthHazardTileComponent::getOutline() const {
    auto* const outline = mOutlineObject ? mOutlineObject->getComponent<TileOutlineComponent>() : nullptr;
    ENGINE_ASSERT(outline, "No outline component on min word hazard");
    return *outline;
}

void MinimumWordLengthHazardTileComponent::updateAppearance(std::size_t selectedCount) {
    // A minimum of 5 with 2 tiles selected leaves 3 on the label; with 7 selected it stays at 0
    // and does not go negative.
    const int needed = std::max(getMinimumLengthRequired() - static_cast<int>(selectedCount), 0);
    ENGINE_ASSERT(mLabelObject, "No label object");
    mLabelObject->requireComponent<engine::LabelComponent>("No label component")
        .setString(std::to_string(needed), false);
    // The outline gets the number selected, not the number needed, so it grows as the label falls.
    getOutline().showPieces(selectedCount);

    // The countdown component is optional on each object, but the objects are not: the corner is
    // checked in onAddedToScene() and the outline by getOutline() just above.
    for (const SceneObject* const object : {mCornerObject, getOwner(), mOutlineObject}) {
        if (auto* const countdown = object->getComponent<CountdownTriggerComponent>())
            countdown->onCount(needed, false);
    }
}

bool MinimumWordLengthHazardTileComponent::isConcernedBy(const SceneObject* tile) const {
    // A selection matters to this hazard once its own tile is in it. The first test also covers
    // the moment when that tile is the one being added or removed.
    return tile == getOwner() || getTile().isSelected();
}

void MinimumWordLengthHazardTileComponent::tellSelectedTiles(const char* message) const {
    for (SceneObject* const tile : getSelection().getSelectedTiles()) tile->sendMessage(message);
}

bool MinimumWordLengthHazardTileComponent::isSpellingAWord() const {
    return !getSelection().shouldIgnoreWordFormation();
}

void MinimumWordLengthHazardTileComponent::onTileAdded(SceneObject* tile) {
    if (!isConcernedBy(tile) || !isSpellingAWord()) return;
    const std::size_t selectedCount = getSelection().getSelectedTiles().size();
    // A tile that is already clearing keeps its last look, so that new numbers don't disturb its
    // clearing triggers.
    if (!getTile().isClearing()) updateAppearance(selectedCount);
    // All selected tiles are told again with each further tile, because the newest has not heard
    // it yet. With a minimum of 4, the fourth tile brings the message to four tiles and the fifth
    // to five.
    if (selectedCount >= mMinimumWordLength) tellSelectedTiles(levelMessages::PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD);
}

void MinimumWordLengthHazardTileComponent::onTileRemoved(SceneObject* tile) {
    if (!isConcernedBy(tile) || !isSpellingAWord()) return;
    // Told directly, since the removed tile is no longer among the selected ones that
    // tellSelectedTiles() reaches.
    tile->sendMessage(levelMessages::NOT_PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD);

    const std::size_t selectedCount = getSelection().getSelectedTiles().size();
    // When the hazard's own tile is the one removed, onTileDeselect() sets its look back instead.
    if (tile != getOwner() && !tile->getComponent<TileComponent>()->isClearing()) updateAppearance(selectedCount);
    if (getTile().isSelected()) getOutline().showPieces(selectedCount);
    // The count is taken after the removal. With a minimum of 4, going from 4 to 3 gives 3 + 1 and
    // tells the three that remain; going from 5 to 4 tells nobody. The second test covers a
    // selection that has lost its last tile of this kind, where no minimum is left to meet.
    if (selectedCount + 1 == mMinimumWordLength || !getSelection().containsMinimumLengthTile()) {
        tellSelectedTiles(levelMessages::NOT_PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD);
    }
}

void MinimumWordLengthHazardTileComponent::onTileDeselect() {
    // Zero selected puts the full minimum back on the label, as a deselected tile counts none of
    // the others.
    if (!getTile().isClearing()) updateAppearance(0);
}

void MinimumWordLengthHazardTileComponent::onInvalidWordSubmitted() {
    // A rejected word takes the mark off all selected tiles, whether or not this hazard's tile is
    // among them.
    tellSelectedTiles(levelMessages::NOT_PART_OF_LONG_ENOUGH_MINIMUM_LENGTH_WORD);
}

void MinimumWordLengthHazardTileComponent::onTileCleared(SceneObject* tile) {
    if (tile != getOwner()) return;
    getOutline().onClear();
    for (const SceneObject* const object : {mCornerObject, getOwner()}) {
        if (auto* const countdown = object->getComponent<CountdownTriggerComponent>()) countdown->onClear();
    }
}

}  // namespace game
