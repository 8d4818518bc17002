/*
 * Turns text pictures or level files into running levels and plays them by touch. `describeLevel`
 * makes JSON of a picture, the scene factory makes a scene state of that, `adopt` holds it and
 * starts to record its words, and `showLevel` passes it to the state manager. Swipes are made of
 * `press`, `sweep` and `release`, which share the finger's place in `mFinger`. Starting a level,
 * `playPath` and `tilt` end in `waitForBoard`, so that the next move meets a board at rest.
 */
#include "support/Level.h"

#include <algorithm>
#include <stdexcept>

#include "engine/globals/Config.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelNames.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/gameboard/GridSpaceComponent.h"
#include "game/levelState/gameboard/TileSelectionComponent.h"
#include "game/levelState/gameboard/WordFormationComponent.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "support/Json.h"

namespace support {
namespace {

using engine::globals;
using game::GameboardComponent;

constexpr char GOAL_CARD[] = "preLevelDialog";

constexpr char ANY_LETTER = '?';
constexpr char EMPTY_CELL = '.';
constexpr char HOLE = '#';
constexpr char TILE_WITHOUT_LETTER = '*';

/// The events that a real finger sends on its way from one cell to the next.
constexpr int MOVES_PER_CELL = 4;

// Objects merge member by member; anything else, lists included, is replaced whole. Changing just
// `NumberOfMoves` thus keeps the default `MasteryLevels`. A member that the target lacks starts as
// null and so takes the change as it is.
void merge(Json::Value& target, const Json::Value& changes) {
    if (!target.isObject() || !changes.isObject()) {
        target = changes;
        return;
    }
    for (const std::string& name : changes.getMemberNames()) merge(target[name], changes[name]);
}

Json::Value describeLetterTile(char letter) {
    Json::Value tile;
    tile["base"] = game::levelPaths::LETTER_TILE;
    tile["components"]["LetterTileComponent"]["LetterOverride"] = std::string(1, letter);
    return tile;
}

// Repeats set a letter's number: "AAB" gives A 2 and B 1.
Json::Value describeBag(const std::string& letters) {
    Json::Value bag;
    bag["LetterBag"]["UseDefaultLetterDistribution"] = false;
    for (const char letter : letters) {
        bag["LetterBag"]["LetterDistributionOverrides"][std::string(1, letter)] =
            static_cast<int>(std::ranges::count(letters, letter));
    }
    return bag;
}

/// The members of a GameboardComponent that lay out this picture of a board, with the tiles that `definitions`
/// give for their marks.
Json::Value describeBoard(const Level::Rows& rows, const std::map<char, Json::Value>& definitions) {
    Json::Value board;
    board["TotalWidth"] = static_cast<int>(rows.front().size());
    board["TotalHeight"] = static_cast<int>(rows.size());
    std::string grid;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        // Pictures start at the top, but y counts from the bottom: of three rows, y = 0 reads
        // rows[2]. The grid is one string without breaks, so each row must be as long as the
        // first, or the cells after it shift.
        const std::string& row = rows[rows.size() - 1 - y];
        for (std::size_t x = 0; x < row.size(); ++x) {
            const char mark = row[x];
            const std::string key = std::to_string(x) + "," + std::to_string(y);
            grid += mark == HOLE ? '2' : mark == EMPTY_CELL ? '1' : '0';
            // Definitions go first, so `defineTile` can also give a letter another tile. `HOLE`
            // and `EMPTY_CELL` keep their own digit in the grid even when defined.
            if (definitions.contains(mark)) {
                board["TilesMap"][key] = definitions.at(mark);
            } else if (mark != HOLE && mark != EMPTY_CELL && mark != ANY_LETTER) {
                board["TilesMap"][key] = describeLetterTile(mark);
            }
        }
    }
    board["GridDefinition"] = grid;
    return board;
}

char letterOf(const engine::SceneObject& tile) {
    const auto* const letterTile = tile.getComponent<game::LetterTileComponent>();
    return letterTile && letterTile->hasLetter() ? letterTile->getLetter() : TILE_WITHOUT_LETTER;
}

}  // namespace

void Level::defineTile(char mark, std::string_view json) { mTileDefinitions[mark] = parseJson(json); }

void Level::unlockTilt() {
    setConfig(game::LevelStatusManagerComponent::TILT_LOCK_BY_TUTORIAL_CONFIG_DATA,
              R"({"SerializedString": {"Value": ""}})");
}

Json::Value Level::describeLevel(const Rows& rows, std::string_view components) const {
    // The limits are far beyond a short test: a few words neither use up 99 moves nor clear 999
    // tiles.
    Json::Value level = parseJson(R"({"base": "objects/levels/baseLevel", "components": {
        "BonusTileFormationComponent": {"IsEnabled": false},
        "LevelStatusManagerComponent": {"NumberOfMoves": 99, "MasteryLevels": [1000, 2000, 3000]},
        "TileGameModeComponent": {"NumberOfTilesToClear": 999}}})");
    level["components"]["GameboardComponent"] = describeBoard(rows, mTileDefinitions);
    if (!mRefillLetters.empty()) {
        level["components"]["LetterBagManagerComponent"]["LetterBags"]["Drop"] = describeBag(mRefillLetters);
    }
    const Json::Value changes = parseJson(components);
    for (const std::string& name : changes.getMemberNames()) {
        // A game mode in `components` takes the place of the default one instead of joining it.
        // This has to come before the merge, or it would remove a `TileGameModeComponent` that the
        // test itself gives.
        if (name.ends_with("GameModeComponent")) level["components"].removeMember("TileGameModeComponent");
    }
    merge(level["components"], changes);
    return level;
}

void Level::prepareFor(const std::string& levelName) {
    if (!engine::Globals::getIfReady()) boot();
    // The goal card reads the level's record.
    if (const auto record = game::ConfigDataUtilities::getLevelMetaDataPath(levelName); !engine::hasConfig(record)) {
        setConfig(record, R"({"TileGameModeDescription": {}})");
    }
    game::LevelProgressionManager& progression = game::gameGlobals().getLevelProgressionManager();
    progression.setCurrentCityName(game::LevelProgressionManager::getCityNameFromLevelName(levelName));
    progression.setLastPlayedLevelName(levelName);
}

void Level::adopt(std::shared_ptr<engine::SceneState> level) {
    watch(*level->getRoot());
    mBuiltLevel = std::move(level);
}

// Starts a fresh recorder, so words played in an earlier level are gone from `mPlayedWords`.
void Level::watch(engine::SceneObject& levelRoot) {
    mRoot = &levelRoot;
    mPlayedWords =
        std::make_unique<Recorder<std::string>>(component<game::WordFormationComponent>().getValidWordPlayedSignal());
}

void Level::buildLevel(const Json::Value& description, const std::string& levelName) {
    prepareFor(levelName);
    adopt(globals().getSceneFactory().createSceneStateFromJson(description));
    root().setFileName(levelName);
}

void Level::showLevel() {
    globals().getStateManager().popAllStates();
    // The exchange leaves `mBuiltLevel` null, so a built level can be shown just once.
    globals().getStateManager().pushState(std::exchange(mBuiltLevel, nullptr));
}

void Level::startLevel(const Rows& rows, std::string_view components) {
    buildLevel(describeLevel(rows, components));
    showLevel();
    waitForBoard();
}

void Level::startLevelFile(const std::string& levelName, std::shared_ptr<engine::ISceneStateParameters> parameters) {
    // The samples belong to no city.
    prepareFor(levelName.starts_with("states/levels/samples/") ? "states/levels/paris/1" : levelName);
    adopt(globals().getSceneFactory().createSceneState(levelName));
    if (parameters) mBuiltLevel->setSceneStateParameters(std::move(parameters));
    showLevel();
    waitForBoard();
}

// For a level that the game opens itself, with nothing built here. If that level is already
// watched, its recorder stays, with the words played so far.
void Level::joinLevel() {
    const auto frontRoot = [] { return globals().getStateManager().getCurrentSceneState()->getRoot(); };
    if (!stepUntil([&] { return frontRoot()->getComponent<GameboardComponent>() != nullptr; })) {
        throw std::runtime_error("No level opens from " + states());
    }
    if (frontRoot() != mRoot.get()) watch(*frontRoot());
    waitForBoard();
}

void Level::press(int x, int y) {
    mFinger = pointOf({x, y});
    touchDown(mFinger);
}

// Glides in a straight line from where the finger is: a step from x = 0 to x = 80 sends 20, 40, 60
// and 80, so the last move lands on the cell's own point. `mFinger` stays there for the next
// `sweep` or `release`.
void Level::sweep(const Path& path) {
    for (const Cell cell : path) {
        const stage::Vec2 from = std::exchange(mFinger, pointOf(cell));
        for (int move = 1; move <= MOVES_PER_CELL; ++move) {
            touchMove(stage::lerp(from, mFinger, static_cast<float>(move) / MOVES_PER_CELL));
        }
    }
}

void Level::release() { touchUp(mFinger); }

void Level::tapCell(int x, int y) { swipeCells({{x, y}}); }

// Needs at least one cell. With just one, the sweep has nothing to do and the swipe is a tap. It
// does not wait for the board; `playPath` does.
void Level::swipeCells(const Path& path) {
    press(path.front().x, path.front().y);
    sweep({path.begin() + 1, path.end()});
    release();
}

void Level::playPath(const Path& path) {
    swipeCells(path);
    waitForBoard();
}

void Level::playWord(std::string_view word) {
    const Path path = findPath(word);
    if (path.empty()) {
        throw std::runtime_error(std::string(word) + " is not on the board:\n" +
                                 engine::StringUtilities::join(rows(), "\n"));
    }
    playPath(path);
}

void Level::turnDevice(game::Direction gravity) {
    // The device turns against the gravity that it feels.
    turn(static_cast<int>(game::turned(game::Direction::Down, -static_cast<int>(gravity))) / 2);
    step();
}

void Level::tilt(game::Direction gravity) {
    turnDevice(gravity);
    waitForBoard();
}

// Stricter than `waitForBoard`: a board that stays in its finale or blocked runs into the
// time-out.
void Level::waitForIdle(float seconds) {
    if (!stepUntil([this] { return board().isIdle() && currentState() != GOAL_CARD; }, seconds))
        throw std::runtime_error("The board never became idle");
}

// Besides an idle board, the start of the finale ends the wait, and so does a blocked board with
// another state in front. A blocked board that nothing covers is still waited for. While the goal
// card is in front, no state of the board counts, since touches would not be meant for the card.
void Level::waitForBoard(float seconds) {
    const auto hasStopped = [this] {
        if (currentState() == GOAL_CARD) return false;
        return board().isIdle() || board().isInState<GameboardComponent::BeginFinaleState>() ||
               (board().isInState<GameboardComponent::BlockedState>() && isCovered());
    };
    if (!stepUntil(hasStopped, seconds)) {
        const engine::BaseFSMState& state = *board().getCurrentState();
        throw std::runtime_error(std::string("The board is stuck in ") + typeid(state).name());
    }
}

bool Level::isCovered() const {
    return globals().getStateManager().getCurrentSceneState().get() != root().getSceneState();
}

engine::SceneObject& Level::root() const { return *required(mRoot.get()); }

GameboardComponent& Level::board() const { return component<GameboardComponent>(); }

game::LevelStatusManagerComponent& Level::status() const { return component<game::LevelStatusManagerComponent>(); }

engine::SceneObject* Level::tileAt(int x, int y) const { return board().getTileObject(x, y); }

// A tile goes before the cell under it; without one, the grid space tells an empty cell from a
// hole.
char Level::letterAt(int x, int y) const {
    if (const engine::SceneObject* const tile = tileAt(x, y)) return letterOf(*tile);
    return board().getGridSpace(x, y) ? EMPTY_CELL : HOLE;
}

// Top row first, as in the pictures that `startLevel` takes, so the two can be compared row by
// row.
Level::Rows Level::rows() const {
    Rows picture;
    for (int y = board().getGridHeight() - 1; y >= 0; --y) {
        std::string& row = picture.emplace_back();
        for (int x = 0; x < board().getGridWidth(); ++x) row += letterAt(x, y);
    }
    return picture;
}

stage::Vec2 Level::pointOf(Cell cell) const {
    return required(board().getGridSpace(cell.x, cell.y))->getOwner()->getWorldPosition();
}

// Gives the first path found, or an empty one, from which `playWord` makes its error. The word
// needs at least one letter, in upper or lower case: "cat" looks for C, A, T.
Level::Path Level::findPath(std::string_view word) const {
    std::string letters(word);
    engine::StringUtilities::convertToUpper(letters);
    Path path;
    for (const game::GridSpaceComponent* const start : board().getInteractableGridSpaces()) {
        if (extendPath(path, {start->getGridX(), start->getGridY()}, letters)) break;
    }
    return path;
}

// Searches depth first and uses no cell twice. Looking for CAT, if the first A beside the C has no
// T next to it, that A is taken off the path again and the next neighbour is tried; so on failure
// `path` is as it was.
bool Level::extendPath(Path& path, Cell cell, std::string_view letters) const {
    const bool fits = board().isGridSpaceInteractable(cell.x, cell.y) && letterAt(cell.x, cell.y) == letters.front();
    if (!fits || std::ranges::count(path, cell) > 0) return false;
    path.push_back(cell);
    if (letters.size() == 1) return true;
    for (const auto* const next : board().getAllAdjacentGridSpaces(board().getGridSpace(cell.x, cell.y))) {
        if (extendPath(path, {next->getGridX(), next->getGridY()}, letters.substr(1))) return true;
    }
    path.pop_back();
    return false;
}

std::string Level::selectedLetters() const {
    std::string letters;
    for (const engine::SceneObject* const tile : component<game::TileSelectionComponent>().getSelectedTiles()) {
        letters += letterOf(*tile);
    }
    return letters;
}

}  // namespace support
