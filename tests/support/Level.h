#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <json/json.h>

#include "engine/componentsCore/SceneObject.h"
#include "engine/scenesCore/ISceneStateParameters.h"
#include "engine/utilities/WeakPtr.h"
#include "game/levelState/gameboard/Direction.h"
#include "support/Game.h"
#include "support/Recorder.h"

namespace game {
class GameboardComponent;
class LevelStatusManagerComponent;
}  // namespace game

namespace support {

/// A place on the board; (0, 0) is the lower left.
struct Cell {
    int x = 0;
    int y = 0;

    auto operator<=>(const Cell&) const = default;
    friend std::ostream& operator<<(std::ostream& out, Cell cell) { return out << cell.x << "," << cell.y; }
};

/// The real game with a level open, and a finger to play it with.
class Level : public Game {
public:
    /// A picture of the board, **top row first**. A capital is a tile with that letter, '?' a tile with any letter, '.'
    /// an empty cell and '#' a hole. Other characters are those of `defineTile`; they read back as their letter, or
    /// '*'.
    using Rows = std::vector<std::string>;
    using Path = std::vector<Cell>;

    // Describing. Call these, and lay content and set variants, before the level starts.

    /// `json` describes a scene object, as an entry of "TilesMap" does.
    void defineTile(char mark, std::string_view json);
    /// Every tile that drops in, or is shuffled, takes one of these letters.
    void refillWith(std::string letters) { mRefillLetters = std::move(letters); }
    /// Levels that can be tilted can be so before the player has reached the level that teaches tilting.
    void unlockTilt();
    /// A tile-mode level of 99 moves that is out of reach, on "baseLevel", without bonus tiles.
    /// `components` is merged into the root's, member by member; a game mode there replaces the tile mode.
    Json::Value describeLevel(const Rows& rows, std::string_view components = "{}") const;

    // Starting. Each boots the game if need be, and replaces whatever is on the screen.

    /// These two step until the player may swipe.
    void startLevel(const Rows& rows, std::string_view components = "{}");
    /// With `parameters`, as the start card hands over the power-ups chosen on it.
    void startLevelFile(const std::string& levelName,
                        std::shared_ptr<engine::ISceneStateParameters> parameters = nullptr);
    /// Takes up the level that the game itself has opened, or is about to, and steps until the player may swipe.
    void joinLevel();
    /// Only builds, so that a test can listen before `showLevel`. Results are stored under `levelName`.
    void buildLevel(const Json::Value& description, const std::string& levelName = "states/levels/paris/1");
    /// Pushes what was built, and makes no frame.
    void showLevel();

    // Playing. Each makes at least one frame.

    void press(int x, int y);
    /// Drags through the middle of each cell.
    void sweep(const Path& path);
    void release();
    void tapCell(int x, int y);
    /// Presses, sweeps and releases, without waiting for what follows.
    void swipeCells(const Path& path);
    /// These three also wait for the board. Given a word, the first path that spells it is taken.
    void playPath(const Path& path);
    void playWord(std::string_view word);
    void tilt(game::Direction gravity);
    /// Turns the device so that tiles will fall that way, and steps only until the game has heard of it.
    void turnDevice(game::Direction gravity);

    void waitForIdle(float seconds = 30.0f);
    /// Until the board is idle, or has stopped for the level's end.
    void waitForBoard(float seconds = 30.0f);

    // Reading

    /// Whether a dialog lies over the level.
    bool isCovered() const;
    engine::SceneObject& root() const;
    /// The root's component of that class or a subclass, which must exist.
    template <typename Component>
    Component& component() const {
        return *required(root().getComponentDynamic<Component>());
    }
    game::GameboardComponent& board() const;
    game::LevelStatusManagerComponent& status() const;

    /// Null for an empty cell or a hole.
    engine::SceneObject* tileAt(int x, int y) const;
    template <typename Component>
    Component& tileComponent(int x, int y) const {
        return *required(required(tileAt(x, y))->getComponentDynamic<Component>());
    }
    /// As in `Rows`.
    char letterAt(int x, int y) const;
    Rows rows() const;
    /// The middle of a cell, in world points.
    stage::Vec2 pointOf(Cell cell) const;
    /// Within the camera's window; empty when there is none.
    Path findPath(std::string_view word) const;
    std::string selectedLetters() const;
    /// The valid words of this level so far, in capitals.
    const std::vector<std::string>& playedWords() const { return mPlayedWords->calls(); }

private:
    template <typename T>
    static T* required(T* pointer) {
        if (!pointer) throw std::runtime_error(std::string("The level has no such ") + typeid(T).name());
        return pointer;
    }

    void prepareFor(const std::string& levelName);
    void adopt(std::shared_ptr<engine::SceneState> level);
    void watch(engine::SceneObject& levelRoot);
    bool extendPath(Path& path, Cell cell, std::string_view letters) const;

    std::map<char, Json::Value> mTileDefinitions;
    std::string mRefillLetters;
    std::shared_ptr<engine::SceneState> mBuiltLevel;  ///< Until it is shown; then the game owns it.
    engine::WeakPtr<engine::SceneObject> mRoot;
    std::unique_ptr<Recorder<std::string>> mPlayedWords;
    stage::Vec2 mFinger;
};

}  // namespace support
