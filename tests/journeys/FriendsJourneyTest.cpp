/*
 * Has friends answer requests after a delay, with the test clock standing in for the wait. Each
 * test connects to Facebook, brings the player to where a request makes sense, sends it to the
 * friends, moves the clock, and returns to the game before counting the inbox. Accepting the
 * requests must then change what the player owns: lives in the first test, travel companions in
 * the second.
 */
#include <gmock/gmock.h>

#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/RequestInboxManager.h"
#include "journeys/Journey.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// A player on a new server, whose friends are those who live there: five of them have the game.
class FriendsJourneyTest : public support::Journey {
protected:
    static int requestsInTheInbox() { return gameGlobals().getRequestInboxManager().getTotalNumberOfRequests(); }

    /// From a new player's landing page to the map, connected to Facebook.
    void connectAndOpenTheMap() {
        boot();
        press("LongConnectButton");
        settle();
        press("OkButton");
        ASSERT_TRUE(stepUntil([&] { return currentState() == "giftingDialog"; })) << states();
        press("CloseButton");
        waitForState("paris");
    }

    /// As when the player comes back to the game after a while.
    void comeBack() {
        // Move the clock before calling this, as the tests do, so that the game finds the later
        // time when it is restored.
        minimize();
        restore();
        settle();
    }
};

TEST_F(FriendsJourneyTest, FriendsWhoAreAskedForLivesSendThemAMinuteLater) {
    ASSERT_NO_FATAL_FAILURE(connectAndOpenTheMap());

    // The win opens level 2, and losing that costs a life, which leaves the player at 4 with a
    // reason to ask.
    ASSERT_TRUE(playLevel(1).isWon);
    press("NextLevelButton");
    press("StartButton");
    ASSERT_FALSE(player.playBadly().isWon);
    press("GiveUpButton");
    press("CloseButton");
    ASSERT_TRUE(stepUntil([&] { return states() == "paris"; })) << states();
    waitForRest();
    ASSERT_EQ(textOf("LivesCount"), "4");

    press("InboxButton");
    press("AskButton");
    ASSERT_EQ(currentState(), "mfs");
    press("SendButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "requestSentDialog"; })) << states();
    // Two names and 6 others make eight friends asked, but only the five who have the game answer
    // further down.
    EXPECT_EQ(textOf("Message"), R"(Sent to Amara, Bruno and 6 other friends: "Please send me a life!")");
    screenshot("friends-journey-asked");
    press("OkButton");
    press("CloseButton");
    waitForState("paris");

    // Two steps of 30 seconds check both sides of the minute: nothing at half of it, all five
    // answers at its end.
    advanceClock(30s);
    comeBack();
    EXPECT_EQ(requestsInTheInbox(), 0) << "a friend takes a while";
    advanceClock(30s);
    comeBack();
    EXPECT_EQ(requestsInTheInbox(), 5) << "one life from each friend who has the game";

    press("InboxButton");
    settle();
    waitForRest();
    screenshot("friends-journey-inbox");
    press("AcceptAllButton");
    waitForState("paris");
    // Five gifts on top of 4 lives still show 5, not 9: the count stops at its full number.
    EXPECT_EQ(textOf("LivesCount"), "5");
}

TEST_F(FriendsJourneyTest, FriendsWhoAreAskedToBeTravelCompanionsComeAMinuteLater) {
    constexpr char COMPANIONS[] = "items/powerUps/TravelCompanionsPowerUp";
    ASSERT_NO_FATAL_FAILURE(connectAndOpenTheMap());
    // Starting from none, any companions at the end must have come from the friends.
    ASSERT_EQ(gameGlobals().getItemManager().getQuantity(COMPANIONS), 0);
    // Paris won, as the end of each level records it: its levels leave travel companions out.
    LevelProgressionManager& progression = gameGlobals().getLevelProgressionManager();
    for (int number = 1; number <= 10; ++number) {
        progression.setScoreForLevel("states/levels/paris/" + std::to_string(number), 1000);
        progression.setNumberOfMasteryEarnedForLevel("states/levels/paris/" + std::to_string(number), 3);
    }
    // Cairo's first level is number 11, so it is the highest one open there, while Paris stands at
    // its last, number 10.
    progression.setHighestUnlockedLevelName("states/maps/progression/paris", "states/levels/paris/10");
    progression.setNumberOfZoneGatesUnlockedForCity("states/maps/progression/paris", 2);
    progression.setHighestUnlockedLevelName("states/maps/progression/cairo", "states/levels/cairo/11");
    progression.setCurrentCityName("states/maps/progression/cairo");
    settle();
    // The progress was written straight into the manager while the Paris map was open; the restart
    // lets the game open on Cairo.
    restart();
    press("PlayButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "cairo" || currentState() == "dailyBonus"; })) << states();
    settle();
    // The gift may or may not be offered on this start, so the test accepts both ways to the map.
    if (currentState() == "dailyBonus") {
        press("ClaimButton");
        press("DoneButton");
    }
    waitForState("cairo");

    // Buttons on a map count from the city's own first level: in Cairo, Level1 is level 11.
    press("Level1");
    press("CompanionsButton");
    press("AskFriendsButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "mfs"; })) << states();
    press("SendButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "requestSentDialog"; })) << states();
    EXPECT_EQ(textOf("Message"),
              R"(Sent to Amara, Bruno and 6 other friends: "Become my travel companion on Lexiroam!")");
    press("OkButton");
    // Closes whatever dialogs are still stacked over the map, however many there are. The
    // assertion ends the test if a press fails fatally, where the loop would otherwise go on.
    while (currentState() != "cairo") {
        ASSERT_NO_FATAL_FAILURE(press("CloseButton")) << states();
    }

    // A single step is enough here, as the other test covers the time before the minute is up.
    advanceClock(1min);
    comeBack();
    EXPECT_EQ(requestsInTheInbox(), 5) << "each friend who has the game";
    press("InboxButton");
    settle();
    waitForRest();
    screenshot("friends-journey-companions");
    press("AcceptAllButton");
    waitForState("cairo");
    EXPECT_GT(gameGlobals().getItemManager().getQuantity(COMPANIONS), 0);
    EXPECT_THAT(gameGlobals().getItemManager().getItemExtraData(COMPANIONS), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace game
