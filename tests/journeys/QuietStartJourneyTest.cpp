#include <gmock/gmock.h>

#include <sstream>

#include "journeys/Journey.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// A new player's first two launches as the log tells them. Whether the device is online is the player's choice, so
/// neither way is worth a warning.
class QuietStartJourneyTest : public support::Journey {
protected:
    /// The lines of this launch that reach the log as warnings or errors.
    std::string warningsAndErrors() const {
        std::string found;
        std::istringstream lines(log());
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with("W/") || line.starts_with("E/")) found += line + '\n';
        }
        return found;
    }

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
        EXPECT_EQ(warningsAndErrors(), "") << "first launch";

        relaunch(c.isOnlineThen);
        goToTheMap();
        ASSERT_TRUE(playLevel(2).isWon);
        skip(10min);
        EXPECT_EQ(warningsAndErrors(), "") << "second launch";
    }
}

}  // namespace
}  // namespace game
