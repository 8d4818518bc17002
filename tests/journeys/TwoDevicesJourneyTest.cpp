/*
 * Plays one player's game on two devices and checks that both end with the same merged progress.
 * The phone wins level 1 and the tablet takes that up online; then each plays on offline before
 * they reconnect in turn. Progress is read from the global progression manager, so it belongs to
 * the device that was booted last.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "journeys/Journey.h"

namespace game {
namespace {

constexpr char PARIS[] = "states/maps/progression/paris";

std::string paris(int level) { return "states/levels/paris/" + std::to_string(level); }

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

/// Alex plays on a phone and on a tablet, logged in to Facebook on both.
class TwoDevicesJourneyTest : public support::Journey {
protected:
    TwoDevicesJourneyTest() {
        server.removeFacebookUsers();
        server.facebookUser("Alex");
        setSetting("facebookUser", "Alex");
    }

    void connect() {
        press("LongConnectButton");
        settle();
        press("OkButton");
        settle();
        waitForRest();
    }

    /// Launches the device of that name, and goes to the map.
    void pickUp(const std::string& device) {
        switchDevice(device);
        boot();
        goToTheMap();
    }

    void backToTheMap() {
        press("CloseButton");
        settle();
        waitForRest();
    }

    struct Progress {
        std::string highest;
        unsigned secondLevelScore = 0;
        unsigned secondLevelStars = 0;
        // EXPECT_EQ compares with this, and prints both sides through the operator below when they
        // differ.
        bool operator==(const Progress&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Progress& progress) {
            return out << progress.highest << ", level 2 at " << progress.secondLevelScore << " with "
                       << progress.secondLevelStars << " stars";
        }
    };

    static Progress progress() {
        return {progression().getHighestUnlockedLevelName(PARIS), progression().getScoreForLevel(paris(2)),
                progression().getNumberOfMasteryEarnedForLevel(paris(2))};
    }

    /// They notice different words.
    support::Player onePlayer{*this, 7};
    // The differing numbers are what should make the two level 2 scores differ, which the test
    // asserts before it compares anything.
    support::Player anotherPlayer{*this, 3};
};

TEST_F(TwoDevicesJourneyTest, EachDeviceKeepsTheBetterOfWhatBothPlayedOffline) {
    boot();
    connect();
    ASSERT_TRUE(playLevel(1).isWon);
    backToTheMap();

    switchDevice("tablet");
    boot();
    connect();
    EXPECT_TRUE(progression().isLevelBeaten(paris(1))) << "The tablet takes up the phone's game";

    // Stays in force across the switch to the phone, so neither device learns of the other's level
    // 2.
    setOnline(false);
    const support::Player::Result onTheTablet = playLevel(2, onePlayer);
    ASSERT_TRUE(onTheTablet.isWon);
    backToTheMap();

    pickUp("phone");
    const support::Player::Result onThePhone = playLevel(2, anotherPlayer);
    ASSERT_TRUE(onThePhone.isWon);
    backToTheMap();
    ASSERT_TRUE(playLevel(3, anotherPlayer).isWon);
    backToTheMap();
    EXPECT_EQ(progress().highest, paris(4));

    // With equal scores, keeping the better could not be told from keeping the latest.
    ASSERT_NE(onTheTablet.score, onThePhone.score);
    // Score and stars are each maximised on their own: 500 with 2 stars and 800 with 1 would give
    // 800 with 2. Level 4 is open through the phone's win alone, so the tablet has to receive it.
    const Progress best{paris(4), std::max(onTheTablet.score, onThePhone.score),
                        std::max(onTheTablet.stars, onThePhone.stars)};
    setOnline(true);
    settle();
    pickUp("tablet");
    EXPECT_EQ(progress(), best);
    screenshot("journey-tablet-after-reconnecting");

    // The phone came online before the tablet did, so it is launched again to take up the tablet's
    // result.
    pickUp("phone");
    EXPECT_EQ(progress(), best);
}

}  // namespace
}  // namespace game
