/*
 * Times the resuming of halted saves on a blob of at least 100,000 bytes, and reports the fastest
 * of 30 rounds. The stats are filled once; each round then changes one of them, asks for a save
 * while saves are halted, and times only the resuming.
 */
#include <limits>
#include <stdexcept>

#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "support/Figures.h"
#include "support/Game.h"

namespace {

constexpr int STATS = 4200;  // They make a blob of just over 100 KB.
constexpr std::size_t MINIMUM_BLOB_BYTES = 100'000;
constexpr int ROUNDS = 30;

}  // namespace

int main() {
    support::Game game;
    game.boot();
    auto& blob = engine::globals().getBlobStorageManager();
    auto& stats = engine::globals().getUserStatsManager();
    for (int i = 0; i < STATS; ++i) stats.setStat("words_played_" + std::to_string(i), i);

    double fastest = std::numeric_limits<double>::max();
    for (int round = 0; round < ROUNDS; ++round) {
        stats.incrementStat("rounds", 1);

        // Resuming performs the save at once, without the rest of a frame around it.
        blob.haltSaves();
        blob.saveBlob();
        fastest = std::min(fastest, bench::milliseconds([&] { blob.resumeSaves(); }));
        // Settling stays outside the timed call, so its cost is not in the figure.
        game.settle();
    }

    // Checked before reporting, so a blob too small or a last save left unsynced ends the program
    // without a figure.
    if (blob.getLocalBlob().size() < MINIMUM_BLOB_BYTES ||
        blob.getCurrentSyncState() != engine::BlobStorageManager::SyncState::Synced) {
        throw std::runtime_error("The work being measured failed");
    }
    bench::report("save.game_thread_ms", fastest, "ms");
}
