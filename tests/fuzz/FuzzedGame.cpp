/*
 * Boots one game for the whole process and detects files that appear outside its data folder. The
 * first call to either public function creates the shared state, which enters a temporary working
 * folder, boots the game and then lists the files around it. Later checks take the same listing
 * again and abort on a path that is new.
 */
#include "fuzz/FuzzedGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "support/Folders.h"
#include "support/Game.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {

using Listing = std::set<fs::path>;

Listing listFiles(const fs::path& folder, const fs::path& skipped) {
    Listing files;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); entry != fs::recursive_directory_iterator();
         entry.increment(error)) {
        if (entry->path() == skipped) {
            // Neither the skipped folder nor its contents are listed.
            entry.disable_recursion_pending();
        } else if (!entry->is_directory()) {
            files.insert(entry->path());
        }
    }
    return files;
}

struct Run {
    Run() {
        if (chdir(workingFolder.path().c_str()) != 0) std::abort();
        game.boot();
        // Taken after booting, so that files the boot itself creates are not reported later.
        before = listOutside();
    }

    Listing listOutside() const {
        Listing files = listFiles(game.dataFolder().parent_path(), game.dataFolder());
        files.merge(listFiles(workingFolder.path(), {}));
        return files;
    }

    support::TemporaryFolder workingFolder;
    support::Game game;
    Listing before;
};

Run& run() {
    // Never destroyed: libFuzzer ends the process from wherever it finds a fault, with the JVM still running.
    static Run* const instance = new Run;
    return *instance;
}

}  // namespace

support::Game& game() { return run().game; }

void checkNothingWrittenOutside() {
    for (const fs::path& file : run().listOutside()) {
        if (run().before.contains(file)) continue;
        std::fprintf(stderr, "Written outside the data folder: %s\n", file.c_str());
        // The abort makes libFuzzer keep the input that led here.
        std::abort();
    }
}

}  // namespace fuzz
