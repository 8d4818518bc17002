/*
 * Runs the tower as a loop between two states, in step with the board's own queue of states. After
 * a word, updateGameboard queues the board's work with a block at its end and enters
 * AddTowerRowState. That state waits for the block, pushes a row in, and goes back to IdleState
 * after the time of one fall step. The board stays blocked until AddTowerRowState is left, so the
 * two machines depend on each other's order.
 */
#include "game/levelState/gameMode/TowerGameModeComponent.h"

#include "engine/components/touch/Touchable.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/endConditions/ClearMinAmountOfTilesEndCondition.h"
#include "game/levelState/endConditions/TilesReachedTopEndCondition.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/managers/LetterBagManagerComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "game/levelState/tiles/TileMovementComponent.h"
#include "game/levelState/tiles/TileMovementData.h"

namespace game {

namespace {

/// How far below its cell a new tile starts, in points.
constexpr float ENTRY_DISTANCE = 100.0f;

// createTowerTileObject registers tiles with this manager and addRowOfTiles has it assign their
// letters, so both must reach the same one.
LetterBagManagerComponent& letterBagsOf(const TowerGameModeComponent& tower) {
    return tower.requireRootComponent<LetterBagManagerComponent>("No LetterBagManagerComponent found!");
}

}  // namespace

REGISTER_SERIALIZED_TYPE(TowerGameModeComponent);

// Marks afresh on each return to rest, because the word and the new row may have opened or filled
// columns.
void TowerGameModeComponent::IdleState::onEnter() { getFSM<TowerGameModeComponent>().markTilesForOverflowWarning(); }

void TowerGameModeComponent::AddTowerRowState::onEnter() {
    const GameboardComponent& gameboard = getFSM<TowerGameModeComponent>().getGameboard();
    // Connected before the direct call below, so that the handler has a connection to remove if
    // the board is blocked already.
    gameboard.getStateChangedSignal().connect<&AddTowerRowState::onGameboardStateChanged>(this);
    // A word whose tiles all withstand it moves nothing, and the board has blocked already.
    onGameboardStateChanged();
}

void TowerGameModeComponent::AddTowerRowState::onGameboardStateChanged() {
    auto& tower = getFSM<TowerGameModeComponent>();
    const GameboardComponent& gameboard = tower.getGameboard();
    // The signal also reports the states queued ahead of the block, and those are passed over.
    if (!gameboard.isInState<GameboardComponent::BlockedState>()) return;
    // Disconnected before the row goes in, so that a later change of the board's state can't add a
    // second row for the same word.
    gameboard.getStateChangedSignal().disconnect<&AddTowerRowState::onGameboardStateChanged>(this);

    tower.addRowOfTiles();
    const float seconds = TileMovementComponent::getTileMovementData().getFallStepDuration();
    // Leaving this state releases the board, so the delay keeps it blocked for one fall step after
    // the push.
    tower.runAfterDelay(seconds, [&tower] { tower.setState<IdleState>(); });
}

void TowerGameModeComponent::AddTowerRowState::onExit() {
    // Ends the BlockedState that updateGameboard queued.
    getFSM<TowerGameModeComponent>().getGameboard().dequeueState();
}

void TowerGameModeComponent::onRegisterSerializedMembers() {
    BaseGameModeComponent::onRegisterSerializedMembers();
    registerMember<&TowerGameModeComponent::mNumberOfTilesToClear>("NumberOfTilesToClear");
    registerMember<&TowerGameModeComponent::mTilesMap>("TilesMap");
}

void TowerGameModeComponent::onInitialize() {
    BaseGameModeComponent::onInitialize();
    setObjective(
        std::make_shared<ClearMinAmountOfTilesEndCondition>(LevelEndType::Win, mNumberOfTilesToClear, getOwner()),
        std::make_shared<TilesReachedTopEndCondition>(LevelEndType::Lose));
    setState<IdleState>();
}

// The board may have been filled only after this mode was initialized.
void TowerGameModeComponent::onAddedToScene() {
    BaseGameModeComponent::onAddedToScene();
    markTilesForOverflowWarning();
}

void TowerGameModeComponent::updateGameboard() {
    GameboardComponent& gameboard = getGameboard();
    gameboard.queueState<GameboardComponent::TriggerSelectedTilesState>();
    gameboard.queueState<GameboardComponent::DropTilesState>(false);
    // Must come last: AddTowerRowState takes the block as the sign that the trigger and drop
    // states are over.
    gameboard.queueState<GameboardComponent::BlockedState>();
    setState<AddTowerRowState>();
}

// Pushes one tile into the bottom of each column that has a cell there, then has the letters
// assigned for the whole row together. A column that can't move up doesn't stop the others; it is
// noted and reported at the end.
void TowerGameModeComponent::addRowOfTiles() {
    GameboardComponent& gameboard = getGameboard();
    bool hasOverflowed = false;
    for (int column = 0; column < gameboard.getGridWidth(); ++column) {
        GridSpaceComponent* const bottom = gameboard.getGridSpace(column, 0);
        if (!bottom) continue;

        engine::SceneObject* const tile = createTowerTileObject(column, mRowsAdded);
        // The column has to make room first, as the new tile takes the bottom cell.
        if (gameboard.pushTile(tile, bottom, Direction::Up)) {
            bottom->addTileObject(tile);
            tile->setPosition(tile->getPosition() - stage::Vec2{0.0f, ENTRY_DISTANCE});
        } else {
            hasOverflowed = true;
        }
    }

    LetterBagManagerComponent& bags = letterBagsOf(*this);
    const bool hasDropBag = bags.hasBag(GameboardComponent::DROP_LETTER_BAG_NAME);
    bags.assignLetterTiles(hasDropBag ? GameboardComponent::DROP_LETTER_BAG_NAME
                                      : GameboardComponent::DEFAULT_LETTER_BAG_NAME);
    // Raised after the loop, so that all tiles of a row share one row number; the first row is 0.
    ++mRowsAdded;
    // Sent once, however many columns overflowed, and after the row and its count are complete.
    if (hasOverflowed) getOwner()->sendMessage(levelMessages::TILE_OVERFLOW_TOP);
}

engine::SceneObject* TowerGameModeComponent::createTowerTileObject(int column, int row) const {
    engine::SceneFactory& factory = engine::globals().getSceneFactory();
    // Column 3 of the third added row gives "3,2", which must match a key of mTilesMap exactly,
    // without spaces.
    const std::string key = std::to_string(column) + "," + std::to_string(row);
    engine::SceneObject* const tile = mTilesMap.isMember(key) ? factory.createSceneObjectFromJson(mTilesMap[key])
                                                              : factory.createSceneObject(levelPaths::LETTER_TILE);
    auto* const letterTile = tile->getComponent<LetterTileComponent>();
    // A tile from the map that brings its own letter keeps it, and an object that isn't a letter
    // tile takes no part in the draw.
    if (letterTile && !letterTile->hasLetter()) letterBagsOf(*this).registerLetterTileToAssign(letterTile);
    engine::setTouchable(tile, false);
    return tile;
}

void TowerGameModeComponent::markTilesForOverflowWarning() const {
    // Clears old warnings first, since the walk below sends nothing to columns that are no longer
    // full.
    unMarkTilesForOverflowWarning();
    const GameboardComponent& gameboard = getGameboard();
    for (int column = 0; column < gameboard.getGridWidth(); ++column) {
        doMarkTilesForOverflowWarning(column, gameboard.getGridHeight() - 1);
    }
}

// Walks down by recursion and warns on the way back up, so no tile is warned before the whole run
// is known to be unbroken. With 8 full rows it goes from row 7 past row 0, and all 8 are warned.
// An empty cell at row 3 returns false, and rows 4 to 7 stay unwarned. A fixed tile at row 5 ends
// the walk there, so rows 5 to 7 are warned even with that gap below.
bool TowerGameModeComponent::doMarkTilesForOverflowWarning(int column, int row) const {
    const GridSpaceComponent* const gridSpace = getGameboard().getGridSpace(column, row);
    // A missing cell counts as firm ground, whether it is a hole in the board or lies below row 0.
    if (!gridSpace) return true;
    engine::SceneObject* const tile = gridSpace->getTileObject();
    if (!tile) return false;

    const bool isFixed = !tile->getComponent<TileMovementComponent>();
    if (!isFixed && !doMarkTilesForOverflowWarning(column, row - 1)) return false;
    tile->sendMessage(levelMessages::TOWER_OVERFLOW_WARNING);
    return true;
}

void TowerGameModeComponent::unMarkTilesForOverflowWarning() const {
    // Goes to all tiles on the board, warned or not, so no record of the warned ones is kept.
    for (const GridSpaceComponent* const gridSpace : getGameboard().getAllGridSpaces()) {
        if (engine::SceneObject* const tile = gridSpace->getTileObject()) {
            tile->sendMessage(levelMessages::TOWER_OVERFLOW_WARNING_CANCEL);
        }
    }
}

}  // namespace game
