/*
 * Sets up a level for rule tests and gives them short ways to act on its board and to read the
 * outcome. The constructor changes the configuration before the test body starts a level. A test
 * then puts letters on tiles, plays a path, and asks the board's state machine or the sent events
 * what came of it.
 */
#pragma once

#include "engine/globals/Globals.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/gameMode/BaseGameModeComponent.h"
#include "game/levelState/gameboard/GameboardStates.h"
#include "game/levelState/tiles/LetterTileComponent.h"
#include "support/LevelTest.h"

namespace support {

/// A level in which every letter is worth 1 and tilting needs no lesson, for a player with tokens to spare.
class RulesTest : public LevelTest {
protected:
    static constexpr const char* LEVEL = "states/levels/paris/1";

    RulesTest() {
        setConfig("gameboard/tileScoreData", R"({"TileScoreData": {"TileScoreValues": [1]}})");
        unlockTilt();
        setConfig("initialTokenGrant/initialTokenGrant", R"({"SerializedInt": {"Value": 1000}})");
    }

    static game::LevelProgressionManager& progression() { return game::gameGlobals().getLevelProgressionManager(); }
    static unsigned lives() { return game::gameGlobals().getItemManager().getQuantity(game::ItemManager::ENERGY_KEY); }

    game::BaseGameModeComponent& mode() const { return component<game::BaseGameModeComponent>(); }
    std::string objective() const { return mode().getWinConditionToDisplay()->getHudString(); }
    // True from the moment the finale begins, which is before the won dialog is up; a test that
    // needs the dialog has to wait for it.
    bool isWon() const { return board().isInState<game::GameboardComponent::BeginFinaleState>(); }
    bool isLost() const { return board().isInState<game::GameboardComponent::BlockedState>(); }

    /// Changes the letters of the tiles that lie on a path.
    void write(std::string_view letters, const Path& path) {
        // letters[i] goes to path[i], so letters must be at least as long as the path; the index
        // into a string_view is not checked.
        for (std::size_t i = 0; i < path.size(); ++i) {
            tileComponent<game::LetterTileComponent>(path[i].x, path[i].y).setLetter(letters[i], true);
        }
    }

    void playAs(std::string_view word, const Path& path) {
        write(word, path);
        playPath(path);
    }

    /// The "level_stats" events so far, each as "kingdom/phylum/class=value".
    std::vector<std::string> levelStats() {
        std::vector<std::string> found;
        for (const Json::Value& event : sentEvents()) {
            // Other counters are passed over; a lost tower gives an entry such as
            // "fail/overflow/0.08=91".
            if (event["counter"] != "level_stats") continue;
            found.push_back(event["kingdom"].asString() + "/" + event["phylum"].asString() + "/" +
                            event["class"].asString() + "=" + event["value"].asString());
        }
        return found;
    }
};

}  // namespace support
