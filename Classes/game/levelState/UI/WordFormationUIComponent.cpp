/*
 * Mirrors the word held by the root's WordFormationComponent as a row of pooled tile objects. Its
 * signals drive everything: an added letter appends a tile to mTiles, a removed one takes the last
 * away, and a new or empty word returns them all to the pool. After each letter change the labels
 * are redrawn first and the row is then laid out, whereas a change of gravity repeats only the
 * layout. The subscriptions made on joining the scene are undone on leaving it.
 */
#include "game/levelState/UI/WordFormationUIComponent.h"

#include <algorithm>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "game/levelState/UI/WordFormationTileUIComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"

namespace game {

using engine::SpriteComponent;

REGISTER_SERIALIZED_TYPE(WordFormationUIComponent);

void WordFormationUIComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&WordFormationUIComponent::mFormationContainer>("FormationContainer");
    registerMember<&WordFormationUIComponent::mRotation>("Rotation");
    registerMember<&WordFormationUIComponent::mTileOverlap>("TileOverlap");
    registerMember<&WordFormationUIComponent::mInvalidWordSFX>("InvalidWordSFX");
    registerMember<&WordFormationUIComponent::mWordPlayedTriggers>("WordPlayedTriggers");
}

void WordFormationUIComponent::onAddedToScene() {
    const auto& words = requireRootComponent<WordFormationComponent>(
        "Must have a WordFormationComponent on the root of this scene state");
    words.getLetterAddedSignal().connect<&WordFormationUIComponent::onLetterAdded>(this);
    words.getLetterRemovedSignal().connect<&WordFormationUIComponent::onLetterRemoved>(this);
    words.getWordFormationStartedSignal().connect<&WordFormationUIComponent::onWordCleared>(this);
    words.getInvalidWordSubmittedSignal().connect<&WordFormationUIComponent::onInvalidWordSubmitted>(this);
    words.getPreValidWordPlayedSignal().connect<&WordFormationUIComponent::onValidWordSubmitted>(this);
    getGameboard().getGravityChangedSignal().connect<&WordFormationUIComponent::onGameboardGravityChanged>(this);
    // Begins with an empty row, whatever mTiles still holds from an earlier stay in a scene.
    onWordCleared();
}

// Each connect in onAddedToScene needs its disconnect here, since the signals would otherwise go
// on calling this object. The lookups tolerate null because the root may already have lost these
// components while the scene is torn down.
void WordFormationUIComponent::onRemovedFromScene() {
    if (const auto* const words = getRootComponent<WordFormationComponent>()) {
        words->getLetterAddedSignal().disconnect<&WordFormationUIComponent::onLetterAdded>(this);
        words->getLetterRemovedSignal().disconnect<&WordFormationUIComponent::onLetterRemoved>(this);
        words->getWordFormationStartedSignal().disconnect<&WordFormationUIComponent::onWordCleared>(this);
        words->getInvalidWordSubmittedSignal().disconnect<&WordFormationUIComponent::onInvalidWordSubmitted>(this);
        words->getPreValidWordPlayedSignal().disconnect<&WordFormationUIComponent::onValidWordSubmitted>(this);
    }
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&WordFormationUIComponent::onGameboardGravityChanged>(this);
    }
}

const GameboardComponent& WordFormationUIComponent::getGameboard() const {
    return requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
}

void WordFormationUIComponent::onLetterAdded(const std::string& word, bool playable) {
    engine::SceneObject* const tile = engine::globals().getSceneFactory().createSceneObject(TILE_PATH);
    // A tile from the pool was hidden by removeLastTile, so it has to be shown again.
    tile->setVisible(true);
    mFormationContainer->addChild(tile);
    mTiles.emplace_back(tile);
    refreshWordFormation(word, playable);
}

void WordFormationUIComponent::onLetterRemoved(const std::string& word, bool playable) {
    // pop_back on an empty vector is undefined, hence the check. Tiles are taken from the end
    // only, and the refresh rewrites the remaining letters from the new word.
    if (!mTiles.empty()) removeLastTile();
    refreshWordFormation(word, playable);
}

void WordFormationUIComponent::onWordCleared() {
    while (!mTiles.empty()) removeLastTile();
}

// The reference in mTiles keeps the tile alive until pop_back, so hiding and pooling come first.
// The pool key must be the path that onLetterAdded creates from, or the tile would not be found
// for reuse.
void WordFormationUIComponent::removeLastTile() {
    mTiles.back()->setVisible(false);
    mTiles.back()->putInPool(TILE_PATH);
    mTiles.pop_back();
}

void WordFormationUIComponent::onInvalidWordSubmitted() {
    if (mInvalidWordSFX.empty()) return;
    engine::globals().getAudioManager().playSoundEffect(mInvalidWordSFX, INVALID_WORD_AUDIO_CHANNEL);
}

void WordFormationUIComponent::refreshWordFormation(const std::string& word, bool playable) {
    if (word.empty()) return onWordCleared();
    refreshWordFormationLabels(word, playable ? LetterTileComponent::VALID_COLOR : LetterTileComponent::PLAIN_COLOR);
    refreshWordFormationPosition();
}

void WordFormationUIComponent::refreshWordFormationLabels(const std::string& word, stage::Color3 color) {
    // Stops at the shorter of the two, so a word and a row of different lengths cannot read past
    // either: three tiles and "CATS" show C, A and T.
    for (std::size_t i = 0; i < std::min(mTiles.size(), word.size()); ++i) {
        SpriteComponent& letter = getLetterView(i);
        letter.setColor(color);
        LetterTileComponent::showLetter(letter, word[i]);
    }
}

void WordFormationUIComponent::refreshWordFormationPosition() {
    if (mTiles.empty()) return;
    // Vertical gravity lays the tiles from left to right, and sideways gravity lays them from top
    // to bottom.
    const stage::Vec2 onward = isVertical(getGameboard().getHUDGravity()) ? stage::Vec2{1, 0} : stage::Vec2{0, -1};
    float length = 0.0f;
    for (std::size_t i = 0; i < mTiles.size(); ++i) {
        // A tile is placed by its middle, half its width beyond the length used so far. With
        // widths of 40 and an overlap of -4, the middles fall at 20 and 56 and the length grows to
        // 36, then 72; the container then moves back by 36. A negative overlap pulls the tiles
        // together.
        const float width = getTileView(i).getSize().width;
        mTiles[i]->setPosition(onward * (length + width / 2));
        // Uses the current tilt and stores its opposite for the next tile. The sign carries over
        // between refreshes: starting at 5, one tile gets 5, a refresh with two gives -5 and 5,
        // and one with three gives -5, 5 and -5.
        mTiles[i]->setRotation(std::exchange(mRotation, -mRotation));
        // Odd tiles lie above their even neighbours, so overlapping edges alternate along the row.
        mTiles[i]->setZOrder(static_cast<int>(i % 2));
        length += width + mTileOverlap;
    }
    mFormationContainer->setPosition(-onward * length / 2);
}

// at() throws for an index beyond the row, so callers keep below mTiles.size().
const WordFormationTileUIComponent& WordFormationUIComponent::getTile(std::size_t index) const {
    return mTiles.at(index)->requireComponent<WordFormationTileUIComponent>(
        "Missing WordFormationTileUIComponent for this tile");
}

SpriteComponent& WordFormationUIComponent::getTileView(std::size_t index) const {
    return getTile(index).getTileObject()->requireComponent<SpriteComponent>(
        "Missing Tile property on WordFormationTileUIComponent for this tile");
}

SpriteComponent& WordFormationUIComponent::getLetterView(std::size_t index) const {
    return getTile(index).getLetterView()->requireComponent<SpriteComponent>(
        "Missing letterViewObject property on WordFormationTileUIComponent for this tile");
}

}  // namespace game
