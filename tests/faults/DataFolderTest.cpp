#include <gmock/gmock.h>

#include <unistd.h>

#include "stage/files/Files.h"
#include "support/Process.h"

using namespace support;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int FAILED = 1;
constexpr const char* STACK_TRACE = "\tat ";

/// The launcher, offline and without a window, on a data folder that a first run has left with a store in it.
class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        Process first(command());
        ASSERT_EQ(first.wait(), 0) << first.output();
        goodStore = store();
        ASSERT_FALSE(goodStore.empty());
    }

    /// `shell` comes first, in the same shell, to set limits; `wrapper` is a program that runs the launcher.
    std::vector<std::string> command(const std::string& shell = "", const std::string& wrapper = "") const {
        return {"sh", "-c",
                shell + " exec " + wrapper +
                    " env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY= " + (buildFolder() / "bin/lexiroam").string() +
                    " --data-dir " + data.string() + " --offline --headless --frames 30"};
    }

    void allowWrites() const {
        using std::filesystem::perms;
        std::filesystem::permissions(data, perms::owner_write, std::filesystem::perm_options::add);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
            std::filesystem::permissions(entry.path(), perms::owner_write, std::filesystem::perm_options::add);
        }
    }

    std::string store() const { return stage::files::readText((data / "storage.db").string()).value_or(""); }

    TemporaryFolder folder;
    std::filesystem::path data = folder.path() / "phone";
    std::string goodStore;
};

TEST_F(DataFolderTest, AFullOrReadOnlyFolderIsNamedAndItsStoreStaysAsItWas) {
    // Root writes through permissions unless it gives up that right.
    const std::string asOwner = geteuid() == 0 ? "setpriv --bounding-set=-dac_override,-dac_read_search" : "";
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
    damaged.replace(damaged.size() / 2, damaged.size() / 4, damaged.size() / 4, '\x5a');
    damaged.replace(100, 16, 16, '\x5a');
    writeFile(data / "storage.db", damaged);

    Process game(command());
    EXPECT_EQ(game.wait(), 0) << game.output();
    EXPECT_THAT(game.output(), AllOf(HasSubstr("store is damaged"), Not(HasSubstr(STACK_TRACE))));
    EXPECT_EQ(stage::files::readText((data / "storage.db.damaged").string()), damaged);
    EXPECT_NE(store(), "");
}

}  // namespace
