#include <gmock/gmock.h>

#include "game/globals/GameGlobals.h"
#include "game/globals/RequestInboxManager.h"
#include "journeys/Journey.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// A player on a new server, whose friends are those who live there: five of them have the game.
class FriendsJourneyTest : public support::Journey {
protected:
    static int requestsInTheInbox() { return gameGlobals().getRequestInboxManager().getTotalNumberOfRequests(); }

    /// As when the player comes back to the game after a while.
    void comeBack() {
        minimize();
        restore();
        settle();
    }
};

TEST_F(FriendsJourneyTest, FriendsWhoAreAskedForLivesSendThemAMinuteLater) {
    boot();
    press("LongConnectButton");
    settle();
    press("OkButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "giftingDialog"; })) << states();
    press("CloseButton");
    waitForState("paris");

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
    EXPECT_EQ(textOf("Message"), R"(Sent to Amara, Bruno and 6 other friends: "Please send me a life!")");
    screenshot("friends-journey-asked");
    press("OkButton");
    press("CloseButton");
    waitForState("paris");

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
    EXPECT_EQ(textOf("LivesCount"), "5");
}

}  // namespace
}  // namespace game
