#include <gmock/gmock.h>

#include <sstream>

#include "journeys/Journey.h"
#include "stage/files/Files.h"
#include "support/Process.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// The lines of a log that reach it as warnings or errors.
std::string warningsAndErrors(const std::string& log) {
    std::string found;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("W/") || line.starts_with("E/")) found += line + '\n';
    }
    return found;
}

/// A new player's first two launches as the log tells them. Whether the device is online is the player's choice, so
/// neither way is worth a warning.
class QuietStartJourneyTest : public support::Journey {
protected:
    void relaunch(bool online) {
        restartHost();
        setOnline(online);
        boot();
    }
};

TEST_F(QuietStartJourneyTest, AFirstHourOnlineOrOfflineLogsNoWarningOrError) {
    const struct {
        const char* device;
        bool isOnlineAtFirst;
        bool isOnlineThen;
    } cases[] = {
        // The second launch online asks for a patch, which the server does not have.
        {"online", true, true},
        // What was saved online is owed to the server, and no service can be reached.
        {"offline-after-online", true, false},
        {"offline", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        switchDevice(c.device);
        setOnline(c.isOnlineAtFirst);
        boot();
        goToTheMap();
        ASSERT_TRUE(playLevel(1).isWon);
        press("NextLevelButton");
        waitForState("levelStartDialog_2");
        skip(10min);
        EXPECT_EQ(warningsAndErrors(log()), "") << "first launch";

        relaunch(c.isOnlineThen);
        goToTheMap();
        ASSERT_TRUE(playLevel(2).isWon);
        skip(10min);
        // The window loses the focus and gets it back.
        pause();
        resume();
        settle();
        EXPECT_EQ(warningsAndErrors(log()), "") << "second launch";
    }
}

TEST_F(QuietStartJourneyTest, AFacebookPlayerWhoComesBackOfflineLogsNoWarningOrError) {
    boot();
    press("LongConnectButton");
    settle();
    press("OkButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "giftingDialog"; })) << states();
    press("SendAllButton");
    ASSERT_TRUE(playLevel(1).isWon);
    EXPECT_EQ(warningsAndErrors(log()), "") << "online";

    // Friends, requests and leaderboards are all out of reach.
    relaunch(false);
    goToTheMap();
    press("InboxButton");
    settle();
    pressBack();
    ASSERT_TRUE(playLevel(2).isWon);
    skip(10min);
    EXPECT_EQ(warningsAndErrors(log()), "") << "offline";
}

TEST(QuietLaunchTest, TheLauncherOnlineTwiceAndThenOfflineLogsNoWarningOrError) {
    const support::TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "phone";
    // The second launch online asks for a patch.
    for (const bool online : {true, true, false}) {
        std::vector<std::string> command = {"env",
                                            "-u",
                                            "WAYLAND_DISPLAY",
                                            "-u",
                                            "SDL_VIDEODRIVER",
                                            "DISPLAY=",
                                            (support::buildFolder() / "bin/lexiroam").string(),
                                            "--data-dir",
                                            data.string(),
                                            "--headless",
                                            "--frames",
                                            "600"};
        if (!online) command.emplace_back("--offline");
        support::Process game(command);
        ASSERT_EQ(game.wait(), 0) << game.output();
        EXPECT_EQ(warningsAndErrors(stage::files::readText((data / "lexiroam.log").string()).value_or("")), "")
            << (online ? "online" : "offline");
    }
}

}  // namespace
}  // namespace game
