/*
 * Holds a tile's letter and picture, turns touches into requests to the tile selection, and adds
 * the tile's points to the level score. A touch is checked against the state of the board and the
 * selection, then queued in TileSelectionComponent; addToSelection does the actual picking through
 * TileComponent. Touch areas change along the way: the touched tile and the others get different
 * bounds, and the end of the touch puts this tile's first ones back. Signals are connected in
 * onEnabled and dropped in onDisabled. The level status is looked up on entering the scene, which
 * must happen before any scoring.
 */
#include "game/levelState/tiles/LetterTileComponent.h"

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Config.h"
#include "engine/globals/poolManager/Pools.h"
#include "engine/utilities/Overload.h"
#include "game/configData/TileTouchData.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/score/TileScoreData.h"
#include "game/levelState/tiles/EffectSpawnerComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {
namespace {

using engine::overload;
using engine::SceneObject;
using engine::TouchComponent;

constexpr char LETTER_ATLAS[] = "res/art/gameboard/gameboard.plist";
constexpr char SCORE_FLYUP_PATH[] = "objects/effects/scoreFlyup";
constexpr char NO_LEVEL_STATUS[] = "No LevelStatusManagerComponent found!";

}  // namespace

REGISTER_SERIALIZED_TYPE(LetterTileComponent);

void LetterTileComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&LetterTileComponent::mLetterView>("LetterView");
    setMemberAssignFunction("LetterOverride",
                            [](Serialized& object, const Json::Value& value, engine::ReadStatus& status) {
                                READ_REQUIRE(status, value.isString(), "Invalid Json for LetterOverride");
                                auto& tile = static_cast<LetterTileComponent&>(object);
                                // Takes the first character of the string. Setting both fields
                                // gives the tile its letter now and lets reset bring the same
                                // letter back for the next use from the pool.
                                tile.mLetter = tile.mLetterOverride = *value.asCString();
                            });
}

void LetterTileComponent::onInitialize() {
    ENGINE_ASSERT(mLetterView, "Letter View needs to be set in content");
    // Called for its check: a letter view without a sprite fails here rather than at the first
    // change of picture.
    getLetterSprite();

    // One message name takes three forms: no arguments scores the letter itself, a number scores
    // those points, and a number with a flag also decides whether the flyup shows.
    registerMessage<overload<>(&LetterTileComponent::awardScore)>(MESSAGE_AWARD_SCORE);
    registerMessage<overload<int>(&LetterTileComponent::awardScore)>(MESSAGE_AWARD_SCORE);
    registerMessage<overload<int, bool>(&LetterTileComponent::awardScore)>(MESSAGE_AWARD_SCORE);
    registerMessage<&LetterTileComponent::reset>(engine::SceneObjectPool::RESET_FOR_POOL_MESSAGE);

    if (auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->setBounds(getTileTouchData().getFirstTouchBounds());
        touch->setTunnellingBounds(getTileTouchData().getTunnellingBounds());
        // A tile that fell or was swapped under the finger is still the board that heard the first tap of a double
        // tap, so that a quick swipe after a tap starts on it.
        touch->setPlace([owner = getOwner()] {
            // The layer's origin in world space is the same for the tiles under it, so taps on two
            // of them report one place. A tile without a parent reports the zero point.
            const stage::Node* const layer = owner->getParent();
            return layer ? layer->convertToWorldSpace({}) : stage::Vec2();
        });
    }
}

void LetterTileComponent::onEnabled() {
    getTile().getTileClearAnimationFinishedSignal().connectOnce<&LetterTileComponent::onTileClear>(this);
    const auto* const touch = getOwner()->getComponent<TouchComponent>();
    if (!touch) return;
    touch->getTouchBeganInsideSignal().connectOnce<&LetterTileComponent::onFirstTouchInside>(this);
    touch->getTouchMovedIntoSignal().connectOnce<&LetterTileComponent::onFirstTouchInside>(this);
    touch->getTouchTunnelledThroughSignal().connectOnce<&LetterTileComponent::onTouchTunnelledThrough>(this);
    touch->getTouchEndedSignal().connectOnce<&LetterTileComponent::onTouchEnded>(this);
}

void LetterTileComponent::onDisabled() {
    // Looked up leniently, unlike getTile in onEnabled, so that disabling an object without a
    // TileComponent does not fail.
    if (const auto* const tile = getOwner()->getComponent<TileComponent>()) {
        tile->getTileClearAnimationFinishedSignal().disconnect<&LetterTileComponent::onTileClear>(this);
    }
    const auto* const touch = getOwner()->getComponent<TouchComponent>();
    if (!touch) return;
    touch->getTouchBeganInsideSignal().disconnect<&LetterTileComponent::onFirstTouchInside>(this);
    touch->getTouchMovedIntoSignal().disconnect<&LetterTileComponent::onFirstTouchInside>(this);
    touch->getTouchTunnelledThroughSignal().disconnect<&LetterTileComponent::onTouchTunnelledThrough>(this);
    touch->getTouchEndedSignal().disconnect<&LetterTileComponent::onTouchEnded>(this);
}

void LetterTileComponent::onAddedToScene() {
    // Kept because the tile's clear signal is sent after it has left its parent, when a lookup
    // through the scene root no longer reaches the level.
    mLevelStatus = &requireRootComponent<LevelStatusManagerComponent>(NO_LEVEL_STATUS);
    getLetterSprite().setEnabled(true);
    // The letter may have been set without a refresh, so the picture is brought up to date on
    // entry.
    refreshLetterView();
}

// Pools outlive levels, and a new board deals only to tiles that have no letter.
void LetterTileComponent::reset() {
    mLetter = mLetterOverride;
    setTextSelectedAndValid(false);
    setTouchBounds(getTileTouchData().getFirstTouchBounds());
}

TileComponent& LetterTileComponent::getTile() const {
    return getOwner()->requireComponent<TileComponent>(
        "SceneObject with a LetterTileComponent must have a TileComponent");
}

TileSelectionComponent& LetterTileComponent::getSelection() const {
    return requireRootComponent<TileSelectionComponent>("No TileSelectionComponent exists!");
}

LevelStatusManagerComponent& LetterTileComponent::getLevelStatus() const {
    ENGINE_ASSERT(mLevelStatus, NO_LEVEL_STATUS);
    return *mLevelStatus;
}

engine::SpriteComponent& LetterTileComponent::getLetterSprite() const {
    return mLetterView->requireComponent<engine::SpriteComponent>("Letter View needs a sprite component");
}

// The letter

char LetterTileComponent::letterOf(const SceneObject* tile) {
    const auto* const component = tile ? tile->getComponent<LetterTileComponent>() : nullptr;
    return component ? component->mLetter : NO_LETTER;
}

void LetterTileComponent::showLetter(engine::SpriteComponent& sprite, char letter) {
    // The letter picks a frame by name, 'A' giving "A.png". One side must be a std::string, since
    // a char added to a literal would move the pointer instead of joining text.
    sprite.setTexture(letter + std::string(".png"), LETTER_ATLAS);
}

void LetterTileComponent::setLetter(char letter, bool refresh) {
    mLetter = letter;
    // Without a refresh the old picture stays until refreshLetterView runs.
    if (refresh) refreshLetterView();
}

void LetterTileComponent::refreshLetterView() {
    // A tile without a letter keeps the picture it had.
    if (hasLetter()) showLetter(getLetterSprite(), mLetter);
}

void LetterTileComponent::setTextSelectedAndValid(bool valid) {
    getLetterSprite().setColor(valid ? VALID_COLOR : PLAIN_COLOR);
}

bool LetterTileComponent::canLetterBeUsedInWord() const {
    return !mWordRestriction || mWordRestriction->isRestrictionMet();
}

// Touches

const TileTouchData& LetterTileComponent::getTileTouchData() {
    return engine::config<TileTouchData>(TileTouchData::CONFIG_KEY);
}

bool LetterTileComponent::isWordFormationDisabled() const {
    const auto* const words = getRootComponent<WordFormationComponent>();
    return words && !words->isEnabled();
}

bool LetterTileComponent::canTouchSelect(const stage::Touch& touch) const {
    const auto* const board = getRootComponent<GameboardComponent>();
    // Refuses touches while the selection bypasses word formation, and touches that began while
    // the board was busy. A missing board blocks nothing.
    return !getSelection().shouldIgnoreWordFormation() && !(board && board->didTouchBeginWhileBusy(touch));
}

void LetterTileComponent::onFirstTouchInside(stage::Touch* touch) {
    if (!canTouchSelect(*touch)) return;
    getSelection().queueTileObjectForSelection(getOwner(), touch);
    setTouchBounds(getTileTouchData().getSelectedBounds());
    // Leaves this tile's own cell out, so the selected bounds set just before survive.
    modifyGameboardTileBoundsOnTouch();
}

void LetterTileComponent::onTouchTunnelledThrough(stage::Touch* touch) {
    // A touch that jumped across the tile between two events picks it too, but the touch areas
    // stay as they are.
    if (canTouchSelect(*touch)) getSelection().queueTileObjectForSelection(getOwner(), touch);
}

void LetterTileComponent::onTouchEnded() {
    if (isWordFormationDisabled()) return;
    TileSelectionComponent& selection = getSelection();
    // A tile may still be waiting in the queue when the touch ends, so both a picked and a waiting
    // tile are queued for deselection.
    if (getTile().isSelected() || selection.isTileQueuedForSelection(getOwner())) {
        selection.queueTileObjectForDeselection(getOwner());
    }
    setTouchBounds(getTileTouchData().getFirstTouchBounds());
}

void LetterTileComponent::addToSelection() {
    if (isWordFormationDisabled()) return;
    TileComponent& tile = getTile();
    if (!tile.isSelected()) {
        if (tile.areAllSelectionRestrictionsMet()) tile.select();
    } else if (getSelection().getLastTileInSelection() != getOwner()) {
        // With C, A, T selected, sweeping back onto A drops T and keeps C and A. Meeting the last
        // tile again changes nothing.
        getRootComponent<WordFormationComponent>()->deselectAllLetterTilesAfter(getOwner());
    }
}

void LetterTileComponent::setTouchBounds(const std::shared_ptr<engine::IBounds>& bounds) {
    if (auto* const touch = getOwner()->getComponent<TouchComponent>()) touch->setBounds(bounds);
}

void LetterTileComponent::setBoundsForLetterTileInGridSpace(const GridSpaceComponent* gridSpace,
                                                            const std::shared_ptr<engine::IBounds>& bounds) {
    // A null cell, an empty one and a tile without a letter component are passed over.
    const SceneObject* const tile = gridSpace ? gridSpace->getTileObject() : nullptr;
    if (auto* const letter = tile ? tile->getComponent<LetterTileComponent>() : nullptr) letter->setTouchBounds(bounds);
}

void LetterTileComponent::modifyGameboardTileBoundsOnTouch() {
    const GridSpaceComponent* const own = getTile().getGridSpace();
    if (!own) return;
    const auto& gameboard = requireRootComponent<GameboardComponent>("Scene should have a gameboard component");
    const TileTouchData& data = getTileTouchData();
    for (const GridSpaceComponent* const gridSpace : gameboard.getInteractableGridSpaces()) {
        if (gridSpace != own) setBoundsForLetterTileInGridSpace(gridSpace, data.getUnselectedBounds());
    }
    // Must follow the loop above, which has just given these neighbours the unselected bounds and
    // would otherwise overwrite the diagonal ones.
    for (const Direction diagonal :
         {Direction::UpLeft, Direction::UpRight, Direction::DownLeft, Direction::DownRight}) {
        setBoundsForLetterTileInGridSpace(gameboard.getAdjacentGridSpace(own, diagonal),
                                          data.getDiagonalAdjacentBounds());
    }
}

// Scoring

void LetterTileComponent::awardScore() {
    const int lengthBonus = static_cast<int>(getLevelStatus().getWordLengthScorePerTileForPreviousTurn());
    // With a length bonus of 2 and a letter worth 3, the tile adds 5.
    awardScore(lengthBonus + engine::config<TileScoreData>(TileScoreData::CONFIG_KEY).getScoreForLetter(mLetter));
}

void LetterTileComponent::awardScore(int points, bool showFlyup) {
    getLevelStatus().addToScore(static_cast<unsigned>(points));
    // Zero points still pass through addToScore but raise no flyup.
    if (points != 0 && showFlyup)
        EffectSpawnerComponent::spawnScoreText(*getOwner(), SCORE_FLYUP_PATH, std::to_string(points));
}

// Counted when the clear animation has ended, not when clearing starts.
void LetterTileComponent::onTileClear() { getLevelStatus().addToLetterTilesCleared(1); }

}  // namespace game
