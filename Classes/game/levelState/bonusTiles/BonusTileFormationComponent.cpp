/*
 * Counts played letters down to the next bonus tile and creates it where the word ended. Before a
 * valid word is played, its last cell, letter and swipe direction are stored in `mPendingTile`;
 * `tryCreateBonusTile` then counts the letters and, if the meter fills, puts the new tile in that
 * cell. Separately, each change of selection or gravity rebuilds the list of selected bonus tiles
 * and renews their warnings. That list also tells a bonus tile whether it is combined with
 * another.
 */
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"

#include <algorithm>

#include "engine/components/touch/Touchable.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"

namespace game {

namespace {

using Meter = BonusTileFormationComponent;

/// Players outside the experiment carry over too.
bool doesSurplusCarryOver() {
    const int variant = engine::globals().getExperiment().getVariantNumber(engine::experiments::BONUS_METER_OVERFLOW);
    return variant == 0 || variant == engine::ExperimentManager::ENABLED_VARIANT;
}

}  // namespace

REGISTER_SERIALIZED_TYPE(BonusTileFormationComponent);

void BonusTileFormationComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&Meter::mTilesUntilNextBonusTile>("TilesToClearUntilNextBonusTile");
    registerReadOnlyMember<&Meter::mTilesToEarnBonusTile>("TilesToClearToEarnBonusTile");
    registerReadOnlyMember<&Meter::mStopsShortOfATile>("StopsShortOfATile");
}

void BonusTileFormationComponent::onInitialize() {
    registerMessage<&Meter::markBonusTilesToClear>(levelMessages::TILE_SELECTION_CHANGED);
    // A counter of 0 in the data means a fresh meter: with 10 to earn a tile, it starts at 10.
    if (mTilesUntilNextBonusTile == 0) mTilesUntilNextBonusTile = mTilesToEarnBonusTile;
}

void BonusTileFormationComponent::onAddedToScene() {
    const auto& words = requireRootComponent<WordFormationComponent>("No WordFormationComponent found!");
    words.getPreValidWordPlayedSignal().connect<&Meter::onPreValidWordPlayed>(this);
    words.getValidWordPlayedSignal().connect<&Meter::onValidWordPlayed>(this);
    const auto& gameboard = requireRootComponent<GameboardComponent>("No GameboardComponent found!");
    gameboard.getGravityChangedSignal().connect<&Meter::onGameboardGravityChanged>(this);
}

// Looks the components up without requiring them, unlike `onAddedToScene`, because they may be
// gone already when the scene is taken down.
void BonusTileFormationComponent::onRemovedFromScene() {
    if (const auto* const words = getRootComponent<WordFormationComponent>()) {
        words->getPreValidWordPlayedSignal().disconnect<&Meter::onPreValidWordPlayed>(this);
        words->getValidWordPlayedSignal().disconnect<&Meter::onValidWordPlayed>(this);
    }
    if (const auto* const gameboard = getRootComponent<GameboardComponent>()) {
        gameboard->getGravityChangedSignal().disconnect<&Meter::onGameboardGravityChanged>(this);
    }
}

std::string BonusTileFormationComponent::getBonusTileToCreate() const {
    const auto& selection =
        requireRootComponent<TileSelectionComponent>("For some strange reason tileSelectionComponent is null");
    // Opposite directions share a line, so swiping left or right gives the same tile.
    switch (selection.getSwipeDirectionBetweenLastTwoSelectedTiles()) {
        case Direction::Right:
        case Direction::Left:
            return levelPaths::BONUS_TILE_HORIZONTAL_LINE;
        case Direction::UpRight:
        case Direction::DownLeft:
            return levelPaths::BONUS_TILE_RIGHT_DIAGONAL_LINE;
        case Direction::DownRight:
        case Direction::UpLeft:
            return levelPaths::BONUS_TILE_LEFT_DIAGONAL_LINE;
        // Takes up and down, and also whatever is returned when there is no step between two
        // tiles.
        default:
            return levelPaths::BONUS_TILE_VERTICAL_LINE;
    }
}

void BonusTileFormationComponent::onPreValidWordPlayed() {
    const auto& selection = requireRootComponent<TileSelectionComponent>("TileSelectionComponent does not exist");
    const engine::SceneObject* const lastTile = selection.getLastTileInSelection();
    mPendingTile = {TileComponent::gridSpaceOf(lastTile), LetterTileComponent::letterOf(lastTile),
                    getBonusTileToCreate()};
}

// With 8 to go, 5 letters leave 3 and make no tile. With 3 to go, 5 letters make one and leave a
// surplus of 2, so the next round starts at 8 if the surplus carries over and at 10 if not.
bool BonusTileFormationComponent::tryCreateBonusTile(unsigned count, bool isGrant) {
    if (!isEnabled()) return false;
    if (mStopsShortOfATile) {
        // The inner `min` keeps the unsigned subtraction from wrapping below zero. With 4 to go
        // and 6 letters it gives 0, which `fullestCounter` raises to 1.
        setCounter(std::max(mTilesUntilNextBonusTile - std::min(count, mTilesUntilNextBonusTile), fullestCounter()));
        return false;
    }
    if (count < mTilesUntilNextBonusTile) {
        setCounter(mTilesUntilNextBonusTile - count);
        return false;
    }
    // Without a word there is no cell to put a tile in, so the meter stays full at 0. Any later
    // word then makes the tile, and all its letters count as surplus.
    if (isGrant || !mPendingTile.gridSpace) {
        setCounter(0);
        return false;
    }

    // The cap leaves at least one letter to go, so one word never fills the meter twice. With 3 to
    // go and 15 letters, the surplus of 12 is cut to 9 and the counter becomes 1.
    const unsigned surplus = std::min(count - mTilesUntilNextBonusTile, mTilesToEarnBonusTile - 1);
    setCounter(mTilesToEarnBonusTile - (doesSurplusCarryOver() ? surplus : 0));
    createPendingTile();
    return true;
}

bool BonusTileFormationComponent::grantProgressTowardsBonusTile(unsigned count) {
    if (mTilesUntilNextBonusTile <= fullestCounter()) return false;
    // The result is dropped because a grant never makes a tile. The count is cut to what is
    // missing, so a grant of 6 with 4 to go just fills the meter.
    tryCreateBonusTile(std::min(count, mTilesUntilNextBonusTile), true);
    return true;
}

void BonusTileFormationComponent::setCounter(unsigned tiles) {
    mTilesUntilNextBonusTile = tiles;
    // Sent on every call, even if the number is the same as before.
    mTilesToClearChangedSignal(tiles);
}

void BonusTileFormationComponent::createPendingTile() {
    // Taking the value out leaves an empty cell pointer behind, so the same word's end cannot be
    // used for a second tile.
    const PendingTile pending = std::exchange(mPendingTile, {});
    engine::SceneObject* const tile = engine::globals().getSceneFactory().createSceneObject(pending.path);
    tile->requireComponent<LetterTileComponent>("A bonus tile must have a LetterTileComponent")
        .setLetter(pending.letter, false);
    // The played tile still holds the cell, and has to leave before the new one moves in.
    pending.gridSpace->removeTileObject();
    pending.gridSpace->addTileObject(tile);
    engine::setTouchable(tile, false);
}

unsigned BonusTileFormationComponent::getPredictedTilesToClearUntilNextBonusTile() const {
    const auto& selection = requireRootComponent<TileSelectionComponent>("Tile Selection Component must not be null");
    const auto& words = requireRootComponent<WordFormationComponent>("Word Formation Component must not be null");
    if (!words.canWordBePlayed() || selection.shouldIgnoreWordFormation()) return mTilesUntilNextBonusTile;

    const auto selected = static_cast<unsigned>(selection.getSelectedTiles().size());
    // Stops at the fullest value and does not run on into the next round: with 3 to go and 5 tiles
    // selected it gives 0, not 8.
    return std::max(mTilesUntilNextBonusTile - std::min(selected, mTilesUntilNextBonusTile), fullestCounter());
}

void BonusTileFormationComponent::markBonusTilesToClear() {
    const auto* const selection = getRootComponent<TileSelectionComponent>();
    if (!selection) return;

    // The cancels go to the old list before it is rebuilt, as a tile that has just left the
    // selection would otherwise keep its warnings.
    for (engine::SceneObject* const tile : mSelectedBonusTiles)
        tile->sendMessage(levelMessages::BONUS_EXPLOSION_WARNING_CANCEL);
    mSelectedBonusTiles.clear();
    for (engine::SceneObject* const tile : selection->getSelectedTiles()) {
        if (tile->getComponent<BonusTileComponent>()) mSelectedBonusTiles.emplace_back(tile);
    }

    // The list is filled even for a word that cannot be played; only the warnings are held back.
    if (!requireRootComponent<WordFormationComponent>("No WordFormationComponent found!").canWordBePlayed()) return;
    // Starts after the list is complete, because each tile reads it to learn whether it is
    // combined. Warning while still collecting would give the first of two tiles its plain
    // pattern.
    for (engine::SceneObject* const tile : mSelectedBonusTiles)
        tile->sendMessage(levelMessages::BONUS_EXPLOSION_WARNING, stage::WHITE);
}

}  // namespace game
