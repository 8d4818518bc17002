#pragma once

#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/LevelProgressionManager.h"
#include "online/AccountTest.h"

namespace support {

/// The running game, for a player who begins with no tokens.
class ProgressionTest : public AccountTest {
protected:
    static constexpr const char* LIVES = game::ItemManager::ENERGY_KEY;
    static constexpr const char* HAMMER = "items/powerUps/HammerPowerUp";
    static constexpr const char* PARIS = "states/maps/progression/paris";
    static constexpr const char* CAIRO = "states/maps/progression/cairo";

    ProgressionTest() { setConfig("initialTokenGrant/initialTokenGrant", R"({"SerializedInt": {"Value": 0}})"); }

    static game::ItemManager& items() { return game::gameGlobals().getItemManager(); }
    static game::LevelProgressionManager& progression() { return game::gameGlobals().getLevelProgressionManager(); }
    static engine::PaymentsManager& payments() { return engine::globals().getPaymentsManager(); }
    static std::string paris(int number) { return "states/levels/paris/" + std::to_string(number); }

    std::int64_t tokens() {
        settle();
        return payments().getRealTokenBalance();
    }

    /// The server's copy of the saved game, once it is up to date.
    Json::Value savedGame() {
        settle();
        return server.savedGame(auth().getCurrentUserPlayerID());
    }

    /// The analytics events so far that have a field of this text, as JSON.
    std::vector<std::string> eventsWith(const std::string& text) {
        std::vector<std::string> found;
        for (const Json::Value& event : sentEvents()) {
            if (jsonText(event).find('"' + text + '"') != std::string::npos) found.push_back(jsonText(event));
        }
        return found;
    }
};

}  // namespace support
