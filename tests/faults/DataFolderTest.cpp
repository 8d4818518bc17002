/*
 * Checks that the saved store survives a data folder that is full, read-only, damaged or already
 * in use. DataFolderTest runs the launcher as a separate process and judges it by exit code,
 * output and the files left behind; its SetUp() makes the good store that the tests compare with
 * or damage. FolderFillsInPlayTest plays inside the test process instead, and has writes to the
 * store refused halfway through.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <csignal>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/UserStatsManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "stage/files/Files.h"
#include "support/Java.h"
#include "support/LevelTest.h"
#include "support/Player.h"
#include "support/Process.h"

using namespace support;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int FAILED = 1;
// The start of each frame line in a printed Java stack trace; the tests use it to tell a plain
// message from an uncaught or dumped exception.
constexpr const char* STACK_TRACE = "\tat ";

/// The launcher, offline and without a window, on a data folder that a first run has left with a store in it.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        Process first(command());
        ASSERT_EQ(first.wait(), 0) << first.output();
        goodStore = store();
        // store() gives an empty string for a file it cannot read, so an empty good store would
        // make later comparisons pass for nothing.
        ASSERT_FALSE(goodStore.empty());
    }

    /// `shell` comes first, in the same shell, to set limits; `wrapper` is a program that runs the launcher.
    std::vector<std::string> command(const std::string& shell = "", const std::string& wrapper = "",
                                     const std::string& frames = "30") const {
        // exec puts the launcher in the shell's place, so the exit code and any signal are the
        // launcher's own, and limits set by `shell` carry over to it.
        return {"sh", "-c",
                shell + " exec " + wrapper +
                    " env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY= " + (buildFolder() / "bin/lexiroam").string() +
                    " --data-dir " + data.string() + " --offline --headless --frames " + frames};
    }

    // Deleting an entry needs write permission on its folder, so the read-only case has to be
    // undone before the temporary folder can be cleared away.
    void allowWrites() const {
        using std::filesystem::perms;
        std::filesystem::permissions(data, perms::owner_write, std::filesystem::perm_options::add);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            std::filesystem::permissions(entry.path(), perms::owner_write, std::filesystem::perm_options::add);
        }
    }

    std::string store() const { return stage::files::readText((data / "storage.db").string()).value_or(""); }

    TemporaryFolder folder;
    // Built from `folder`, so it must be declared after it.
    std::filesystem::path data = folder.path() / "phone";
    std::string goodStore;
};

TEST_F(DataFolderTest, AFullOrReadOnlyFolderIsNamedAndItsStoreStaysAsItWas) {
    // Root writes through permissions unless it gives up that right.
    const std::string asOwner = geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "";
    // Ignoring XFSZ makes a write past the file size limit fail with an error instead of killing
    // the process. The limit is 8 blocks, which is 4096 bytes with blocks of 512.
    const struct {
        const char* folder;
        std::string shell;
        std::string wrapper;
    } cases[] = {
        {"full", "trap '' XFSZ; ulimit -f 8;", ""},
        {"read-only", "chmod -R a-w " + data.string() + ";", asOwner},
    };
    for (const auto& c : cases) {
        Process game(command(c.shell, c.wrapper));
        EXPECT_EQ(game.wait(), FAILED) << c.folder << ": " << game.output();
        EXPECT_THAT(game.output(), AllOf(HasSubstr("E/Host"), HasSubstr(data.string()), Not(HasSubstr(STACK_TRACE))))
            << c.folder;
        allowWrites();
        EXPECT_EQ(store(), goodStore) << c.folder;
    }
}

TEST_F(DataFolderTest, ADamagedStoreIsKeptBesideAndTheGameStartsOnAnEmptyOne) {
    std::string damaged = goodStore;
    // Overwrites a quarter of the file from its middle on, without changing its length: in 8192
    // bytes, those from 4096 to 6143. The next line spoils bytes 100 to 115 and leaves the first
    // 100 as they were.
    damaged.replace(damaged.size() / 2, damaged.size() / 4, damaged.size() / 4, '\x5a');
    damaged.replace(100, 16, 16, '\x5a');
    writeFile(data / "storage.db", damaged);

    Process game(command());
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), AllOf(HasSubstr("store is damaged"), Not(HasSubstr(STACK_TRACE))));
    // readText() gives an optional, so a missing copy fails here just as an altered one does.
    EXPECT_EQ(stage::files::readText((data / "storage.db.damaged").string()), damaged);
    EXPECT_NE(store(), "");
}

constexpr const char* STAT = "dataFolderTestSave";

TEST_F(DataFolderTest, ASecondInstanceIsTurnedAwayAndLeavesTheStoreToTheFirst) {
    // So many frames keep the first instance running while the second tries. Waiting for its
    // output makes sure that it has started before the twin does.
    Process first(command("", "", "1000000"));
    ASSERT_TRUE(first.waitForOutput("createApplication")) << first.output();
    Process twin(command());
    EXPECT_EQ(twin.wait(), FAILED);
    EXPECT_THAT(twin.output(), AllOf(HasSubstr("already running in " + data.string()), Not(HasSubstr(STACK_TRACE))));
    first.stop(SIGTERM);

    Process next(command());
    EXPECT_EQ(next.wait(), 0) << next.output();
    EXPECT_THAT(next.output(), Not(HasSubstr("store is damaged")));
}

/// The game offline, in a level, when its data folder fills up: every write to the store fails from then on.
class FolderFillsInPlayTest : public LevelTest {
protected:
    static void save(int value) {
        engine::globals().getUserStatsManager().setStat(STAT, value);
        engine::globals().getBlobStorageManager().saveBlob();
    }
};

TEST_F(FolderFillsInPlayTest, PlayGoesOnAndTheLastGoodSaveStays) {
    setOnline(false);
    startLevelFile("states/levels/paris/1");
    save(1);
    // The first save has to be settled before writes are refused, as it is the one expected back
    // at the end.
    settle();

    java("StoreWrites.refuse");
    save(2);
    EXPECT_GT(Player(*this).play().wordsPlayed, 0u);
    minimize();
    restore();
    EXPECT_TRUE(stepUntil([] { return engine::TouchComponent::isInputEnabled(); })) << states();
    EXPECT_THAT(log(), AllOf(HasSubstr("database or disk is full"), Not(HasSubstr(STACK_TRACE))));

    // It quits on a full folder too, and finds room again by the next launch.
    const std::filesystem::path folder = dataFolder();
    switchDevice("elsewhere");
    java("StoreWrites.allow", folder.string());
    switchDevice(folder.filename().string());
    boot();
    // A 2 here would mean that the refused save got through; any other value, that the good one
    // was lost.
    EXPECT_EQ(engine::globals().getUserStatsManager().getValueOfStat(STAT), 1);
}

}  // namespace
