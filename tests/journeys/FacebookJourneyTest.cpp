#include <gmock/gmock.h>

#include "engine/globals/Globals.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/LevelProgressionManager.h"
#include "journeys/Journey.h"

namespace game {
namespace {

using support::User;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char PARIS_MAP[] = "states/maps/progression/paris";
constexpr char CAIRO_MAP[] = "states/maps/progression/cairo";
constexpr char FIRST_LEVEL[] = "states/levels/paris/1";

LevelProgressionManager& progression() { return gameGlobals().getLevelProgressionManager(); }

/// Alex has two friends: Bo, who has reached the second level and has a score on the first, and Cy, who does not play.
class FacebookJourneyTest : public support::Journey {
protected:
    /// Starts the level from its dialog, loses it, gives up, and goes back to the map of the city.
    void loseTheLevelBackTo(std::string_view city) {
        press("StartButton");
        ASSERT_FALSE(player.playBadly().isWon);
        press("GiveUpButton");
        press("CloseButton");
        ASSERT_TRUE(stepUntil([&] { return states().starts_with(city); })) << states();
    }

    FacebookJourneyTest() {
        server.removeFacebookUsers();
        alex = server.facebookUser("Alex");
        bo = server.facebookUser("Bo");
        cy = server.facebookUser("Cy", false);
        server.setScore(bo, PARIS_MAP, 2);
        server.setScore(bo, FIRST_LEVEL, 1234);
        setSetting("facebookUser", alex.name);
    }

    /// The names on the friends' board of the dialog that ends a level.
    std::vector<std::string> namesOnTheBoard() const {
        std::vector<std::string> names;
        for (stage::Node* cell : get("Cells").getChildren()) {
            for (stage::Node* child : cell->getChildren()) {
                if (child->getName() != "Name") continue;
                names.push_back(
                    dynamic_cast<engine::SceneObject&>(*child).getComponent<engine::LabelComponent>()->getString());
            }
        }
        return names;
    }

    /// Taps Connect on the friends' board of the dialog that ends a level, and closes the dialog that tells how it
    /// went.
    void connectFromTheBoard(const std::string& screenshotName) {
        const std::string below = states();
        press("ConnectButton");
        ASSERT_TRUE(stepUntil([&] { return currentState() == "fbConnectSuccess"; }, 5.0f)) << states();
        EXPECT_EQ(textOf("Title"), "Connected!");
        screenshot(screenshotName);
        press("OkButton");
        EXPECT_TRUE(stepUntil([&] { return states() == below; }, 5.0f)) << states();
    }

    /// From the landing page to the map, past the offer to send friends a gift.
    void connectOnTheLandingPage() {
        press("LongConnectButton");
        settle();
        press("OkButton");
        ASSERT_TRUE(stepUntil([&] { return currentState() == "giftingDialog"; })) << states();
        press("CloseButton");
    }

    /// Paris and the first level of Cairo won, recorded as the end of a level records them: how the player got there
    /// is not what the tests that call this are about.
    void reachCairo() {
        for (int number = 1; number <= 11; ++number) {
            const std::string level =
                (number <= 10 ? "states/levels/paris/" : "states/levels/cairo/") + std::to_string(number);
            progression().setScoreForLevel(level, 1000);
            progression().setNumberOfMasteryEarnedForLevel(level, 3);
        }
        progression().setHighestUnlockedLevelName(PARIS_MAP, "states/levels/paris/10");
        progression().setNumberOfZoneGatesUnlockedForCity(PARIS_MAP, 2);
        progression().setHighestUnlockedLevelName(CAIRO_MAP, "states/levels/cairo/12");
        progression().setCurrentCityName(CAIRO_MAP);
        settle();
    }

    /// Taps Play on the landing page and claims the daily bonus if it is offered; gives the states that are open then.
    std::string openTheMap() {
        press("PlayButton");
        EXPECT_TRUE(stepUntil([&] {
            return currentState() == "dailyBonus" || currentState() == "cairo" || currentState() == "paris";
        })) << states();
        settle();
        waitForRest();
        if (currentState() == "dailyBonus") {
            press("ClaimButton");
            press("DoneButton");
        }
        return states();
    }

    /// What the reminder that the lives are full, which the game leaves when it goes into the background, says.
    std::string livesReminder() {
        minimize();
        const auto* const reminder = engine::globals().getNotificationManager().getNotificationData("livesFull");
        std::string text = reminder ? reminder->getText() : "no reminder";
        restore();
        return text;
    }

    void openTheInbox() {
        press("InboxButton");
        settle();
        waitForRest();
    }

    User alex;
    User bo;
    User cy;
};

TEST_F(FacebookJourneyTest, FriendsShowUpSendAndAnswerLivesAndGoAtTheLogout) {
    boot();
    press("LongConnectButton");
    settle();
    ASSERT_EQ(currentState(), "fbConnectSuccess");
    press("OkButton");
    settle();

    ASSERT_TRUE(stepUntil([&] { return currentState() == "giftingDialog"; })) << states();
    screenshot("journey-gifting");
    press("SendAllButton");
    EXPECT_EQ(states(), "paris");
    for (const User& friendOfAlex : {bo, cy}) {
        EXPECT_THAT(server.requestsTo(friendOfAlex), ElementsAre(HasSubstr("gift_send"))) << friendOfAlex.name;
    }
    EXPECT_TRUE(stepUntil([&] { return isShown("Level2/Friend"); })) << "Bo stands on the second level";
    screenshot("journey-friends-on-the-map");

    ASSERT_TRUE(playLevel(1).isWon);
    stepSeconds(2.0f);
    screenshot("journey-friends-in-a-level");
    EXPECT_THAT(namesOnTheBoard(), Contains("Bo"));

    press("NextLevelButton");
    ASSERT_NO_FATAL_FAILURE(loseTheLevelBackTo("paris"));
    waitForRest();
    EXPECT_EQ(textOf("LivesCount"), "4");

    openTheInbox();
    press("AskButton");
    ASSERT_EQ(currentState(), "mfs");
    press("SendButton");
    EXPECT_THAT(server.requestsTo(bo), Contains(HasSubstr("life_request")));

    for (const std::string& afterClosing : {"paris.requestInbox", "paris"}) {
        press("CloseButton");
        EXPECT_EQ(states(), afterClosing);
    }

    minimize();
    server.sendRequest(bo, alex, R"({"type": "life_gift"})");
    restore();
    settle();
    openTheInbox();
    screenshot("journey-inbox");
    press("AcceptAllButton");
    EXPECT_EQ(textOf("LivesCount"), "5");

    press("SettingsButton");
    press("DisconnectButton");
    settle();
    EXPECT_TRUE(isShown("ConnectButton"));
    pressBack();
    press("HomeButton");
    EXPECT_TRUE(isShown("LongConnectButton"));
    goToTheMap();
    EXPECT_FALSE(isShown("Level2/Friend"));
    screenshot("journey-logged-out");
}

TEST_F(FacebookJourneyTest, ConnectingUnderAWonLevelHandsTheDialogBackWithTheFriendsOnIt) {
    boot();
    goToTheMap();
    ASSERT_TRUE(playLevel(1).isWon);
    connectFromTheBoard("journey-connected-after-a-win");
    screenshot("journey-friends-after-a-win");
    EXPECT_THAT(namesOnTheBoard(), Contains("Bo"));

    press("NextLevelButton");
    waitForState("levelStartDialog_2");
}

TEST_F(FacebookJourneyTest, ConnectingUnderALostLevelHandsTheDialogBackToo) {
    boot();
    goToTheMap();
    ASSERT_TRUE(playLevel(1).isWon);
    press("NextLevelButton");
    press("StartButton");
    ASSERT_FALSE(player.playBadly().isWon);
    press("GiveUpButton");
    connectFromTheBoard("journey-connected-after-a-loss");

    press("CloseButton");
    EXPECT_TRUE(stepUntil([&] { return states().starts_with("paris"); })) << states();
}

TEST_F(FacebookJourneyTest, ConnectingUnderAWonLevelToAnotherAccountsGameGoesOnToThatGamesMap) {
    boot();
    connectOnTheLandingPage();
    for (int level : {1, 2}) {
        ASSERT_TRUE(playLevel(level).isWon);
        press("CloseButton");
    }

    // A tablet that Bo has used and logged out of keeps his game, which does not merge with Alex's.
    switchDevice("tablet");
    setSetting("facebookUser", bo.name);
    boot();
    connectOnTheLandingPage();
    engine::globals().getAuthManager().logoutOfFacebook();
    settle();
    setSetting("facebookUser", alex.name);

    ASSERT_TRUE(playLevel(1).isWon);
    press("ConnectButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "fbConnectSuccess"; }, 5.0f)) << states();
    press("OkButton");
    EXPECT_TRUE(stepUntil([&] { return states() == "paris"; }, 5.0f)) << states();
    EXPECT_EQ(gameGlobals().getLevelProgressionManager().getHighestUnlockedLevelName(PARIS_MAP),
              "states/levels/paris/3")
        << "Alex's game";
}

// The game that a logout leaves on the device is the one that was played, whatever the server has yet to hear of it.
TEST_F(FacebookJourneyTest, ALogoutAfterALevelPlayedOfflineKeepsTheCityAndThatLevel) {
    boot();
    connectOnTheLandingPage();
    reachCairo();

    restartHost();
    setOnline(false);
    boot();
    ASSERT_EQ(openTheMap(), "cairo");
    press("Level2");
    ASSERT_NO_FATAL_FAILURE(loseTheLevelBackTo("cairo"));

    restartHost();
    setOnline(true);
    boot();
    press("SettingsButton");
    press("DisconnectButton");
    settle();
    ASSERT_FALSE(engine::globals().getAuthManager().isFBAuthenticated());

    restart();
    EXPECT_EQ(openTheMap(), "cairo");
    EXPECT_EQ(progression().getAttemptsForLevel("states/levels/cairo/12"), 1u);
    EXPECT_THAT(livesReminder(), HasSubstr("Cairo is waiting"));
    const Json::Value onTheServer = server.savedGame(engine::globals().getAuthManager().getCurrentUserPlayerID());
    EXPECT_EQ(onTheServer["LevelProgressionManagerData"]["LevelProgressionData"]["states/levels/cairo/12"]
                         ["LevelProgressionData"]["Attempts"],
              1);
}

// A second device that takes up the game through the login in Settings goes on where the game has got to, not in the
// first city, where its own new game stood.
TEST_F(FacebookJourneyTest, ADeviceThatLogsInThroughSettingsOpensTheCityThatTheGameHasReached) {
    boot();
    connectOnTheLandingPage();
    reachCairo();

    switchDevice("tablet");
    boot();
    press("SettingsButton");
    press("ConnectButton");
    settle();
    press("OkButton");
    pressBack();
    ASSERT_TRUE(progression().isLevelBeaten("states/levels/cairo/11")) << "the tablet has the phone's game";
    EXPECT_EQ(openTheMap(), "cairo");
    screenshot("journey-tablet-takes-up-cairo");

    press("Level2");
    ASSERT_NO_FATAL_FAILURE(loseTheLevelBackTo("cairo"));
    EXPECT_THAT(livesReminder(), HasSubstr("Cairo is waiting"));
}

// A login from the map's own Settings leaves that map on screen, so the game goes on in its city: the map shows what
// the login brought, and a level won on it counts as one of that city.
TEST_F(FacebookJourneyTest, ALoginThroughSettingsOverTheMapGoesOnInTheCityOfThatMap) {
    boot();
    connectOnTheLandingPage();
    reachCairo();

    switchDevice("tablet");
    boot();
    ASSERT_EQ(openTheMap(), "paris");
    press("SettingsButton");
    press("ConnectButton");
    settle();
    press("OkButton");
    pressBack();
    ASSERT_TRUE(stepUntil([&] { return states() == "paris"; })) << states();
    ASSERT_TRUE(progression().isLevelBeaten("states/levels/cairo/11")) << "the tablet has the phone's game";
    screenshot("journey-tablet-logs-in-over-paris");

    EXPECT_EQ(progression().getCurrentCityName(), PARIS_MAP) << "the city of the map on screen";
    press("Level10");
    EXPECT_TRUE(stepUntil([&] { return states() == "paris.levelStartDialog_10"; })) << states();
}

}  // namespace
}  // namespace game
