/*
 * Runs the real Java host on temporary folders inside the test process. The constructor fixes
 * folders, time zone, clocks and seeds before it starts the host, and the destructor stops the
 * host before it lets the clocks go. Restarts, a change of device and a killed child all go
 * through the same stop and start, so what has to outlast them lives in the folders and in
 * `mOnline`.
 */
#include "support/Device.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "stage/core/Clock.h"
#include "stage/files/Files.h"
#include "support/Java.h"

namespace fs = std::filesystem;

namespace support {
namespace {

constexpr const char* PARENT_FOLDER_VARIABLE = "LEXIROAM_PARENT_TEST_FOLDER";
constexpr std::uint32_t FIRST_SEED = 1;

/// Turns a link to a folder into a real folder of links, whose entries can then be replaced one by one.
void expandLink(const fs::path& folder) {
    if (!fs::is_symlink(folder)) {
        fs::create_directory(folder);
        return;
    }
    // Read before the link is removed, since the target cannot be found afterwards. Only this one
    // level is opened: each entry becomes a link into the shared folder.
    const fs::path shared = fs::read_symlink(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(shared)) {
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
}

/// A child process reports nothing by itself.
[[noreturn]] void killOrReportFailures() {
    if (!testing::Test::HasFailure()) std::raise(SIGKILL);
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) std::cerr << result.GetTestPartResult(i);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Device::Device() {
    const char* parentFolder = std::getenv(PARENT_FOLDER_VARIABLE);
    mRoot = parentFolder ? parentFolder : mOwnFolder.path();
    // A child finds the link, or the folders it was split into, already there, and making it again
    // would throw.
    if (!parentFolder) fs::create_symlink(buildFolder() / "resources", resourceFolder());

    // Flags are reset after each test, and a later test of this process must not fork the virtual machine either.
    GTEST_FLAG_SET(death_test_style, "threadsafe");

    // Death tests' children cannot clean up after themselves, so their folders go inside this one.
    setenv("TMPDIR", mRoot.c_str(), true);
    setenv("TZ", "UTC", true);
    tzset();

    stage::clock::freeze(START_TIME);
    stage::clock::fixSeeds(FIRST_SEED);
    srand48(FIRST_SEED);
    java("Wire.reset");
    startHost();
    if (!parentFolder) java("Admin.setNewPlayerVariantsToZero");
}

Device::~Device() {
    server.heal();
    stopHost();
    stage::clock::thaw();
    stage::clock::fixSeeds(std::nullopt);
    // `TMPDIR` still names a folder that is about to be removed, and the next device needs an
    // existing one to make its own folder in.
    setenv("TMPDIR", mOwnFolder.path().parent_path().c_str(), true);
}

void Device::restartHost() { switchDevice(mName); }

void Device::switchDevice(const std::string& name) {
    stopHost();
    mName = name;
    startHost();
}

void Device::setOnline(bool online) {
    mOnline = online;
    std::thread([online] { java("com.mervo.host.Host.setOnline", online); }).join();
}

std::string Device::setting(const std::string& key) const {
    return java("com.mervo.host.Host.setting", key).asString();
}

void Device::setSetting(const std::string& key, const std::string& value) { java("TestHost.set", key, value); }

void Device::answerDialog(const std::string& dialog, const std::string& answer) {
    if (setting("dialog." + dialog).empty()) throw std::invalid_argument("No dialog is called " + dialog);
    setSetting("dialog." + dialog, answer);
}

void Device::setResource(const fs::path& name, std::string_view bytes) { writeFile(makeWayFor(name), bytes); }

void Device::advanceClock(std::chrono::microseconds elapsed) { stage::clock::advance(elapsed); }

void Device::runHostWork() { java("com.mervo.host.Host.runPostedWork"); }

bool Device::waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        runHostWork();
    }
    return true;
}

void Device::runAndKill(const std::function<void()>& step) {
    // The parent's host lets go of the folders before the child uses them. The child runs the test
    // again up to here with the variable set, and keeps its own host running for `step`.
    if (!std::getenv(PARENT_FOLDER_VARIABLE)) stopHost();
    setenv(PARENT_FOLDER_VARIABLE, mRoot.c_str(), true);
    EXPECT_EXIT((step(), killOrReportFailures()), testing::KilledBySignal(SIGKILL), "");
    unsetenv(PARENT_FOLDER_VARIABLE);
    startHost();
}

std::string Device::log() const { return stage::files::readText((dataFolder() / "lexiroam.log").string()).value(); }

void Device::startHost() {
    java("TestHost.start", dataFolder().string(), (mRoot / "settings.properties").string(), resourceFolder().string(),
         (buildFolder() / "lib/libbrevark.so").string(), mOnline);
}

void Device::stopHost() { java("com.mervo.host.Host.stop"); }

fs::path Device::makeWayFor(const fs::path& name) const {
    fs::path path = resourceFolder();
    // For "data/content/x.json", the resource folder, "data" and "data/content" become real
    // folders in turn, and the last segment is only appended. A link left on the way would send
    // the write into the shared resources of the build folder.
    for (const fs::path& segment : name) {
        expandLink(path);
        path /= segment;
    }
    // This removes a link itself and not its target, so the shipped file stays as it was.
    fs::remove_all(path);
    return path;
}

}  // namespace support
