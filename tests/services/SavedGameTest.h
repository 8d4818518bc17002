/*
 * Puts a player's saved game on both the device and the server and lets a test compare the two.
 * bootSynced and save push the device's state out, while saveElsewhere rewrites the server's copy
 * behind the device's back. Stats are read from either side by the same statsIn, and conversation
 * tells which storage requests passed between them.
 */
#pragma once

#include "engine/globals/Globals.h"
#include "engine/globals/PreferencesManager.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "support/GameTest.h"

namespace support {

/// The running game, for a player whose game is saved on the device and on the server.
class SavedGameTest : public GameTest {
protected:
    static constexpr char SAVE[] = "PUT /storage";
    static constexpr char FETCH[] = "GET /storage";

    static engine::BlobStorageManager& blob() { return engine::globals().getBlobStorageManager(); }
    static engine::UserStatsManager& stats() { return engine::globals().getUserStatsManager(); }
    static engine::PreferencesManager& settings() { return engine::globals().getPreferencesManager(); }
    static std::string player() { return engine::globals().getAuthManager().getStoredUserPlayerID(); }

    /// Boots as a player whose game is on the server, with the stat "a" at 1.
    void bootSynced() {
        boot();
        stats().setStat("a", 1);
        save();
        // Drops the traffic of the boot and the first save, so that conversation starts with what
        // the test itself causes.
        server.forgetRequests();
    }

    void save(const engine::BlobStorageManager::Listener& listener = {}) {
        blob().saveBlob(listener);
        settle();
    }

    /// Another device saves the stats {a: 9, b: 2}.
    void saveElsewhere(const Json::Value& metadata = {}) {
        // Changing the current copy, not building a new one, keeps everything but the stats and
        // the metadata as the device saved it.
        Json::Value copy = server.savedGame(player());
        copy["UserStatsManager"]["StatsMap"] = parseJson(R"({"a": 9, "b": 2})");
        // Without an argument the metadata becomes JSON null, which replaces whatever stood there.
        copy["BlobMetadataManagerData"] = metadata;
        server.setSavedGame(player(), copy);
    }

    static std::pair<int, int> statsIn(const Json::Value& copy) {
        // Looking up an absent stat through a const reference gives null, which reads as 0, and
        // adds no entry.
        const Json::Value& map = copy["UserStatsManager"]["StatsMap"];
        return {map["a"].asInt(), map["b"].asInt()};
    }
    std::pair<int, int> statsOnServer() const { return statsIn(server.savedGame(player())); }
    static std::pair<int, int> statsOnDevice() { return statsIn(parseJson(blob().getLocalBlob())); }

    std::vector<std::string> conversation() const {
        std::vector<std::string> lines;
        for (const auto& request : server.requests("/storage")) {
            // Each line has the form "PUT 200".
            lines.push_back(request.method + " " + std::to_string(request.status));
        }
        return lines;
    }
};

}  // namespace support
