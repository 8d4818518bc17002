/*
 * Checks the dialogs and settings that meet the player around the levels: daily gift, rating, soft
 * prompt, alerts, accounts, starting over and the legal note, and also two components, a rolling
 * counter and an object that turns with the device. A test opens a screen by playing, by naming
 * its state or by pushing a small scene, then reads its texts, the token balance or a serialized
 * condition. Time is moved by hand, so the order of skips, launches and openings decides which
 * day's gift is due.
 */
#include "engine/components/ui/ToggleButtonComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/utilities/conditionals/BaseSerializedConditional.h"
#include "game/UI/RollingCounterComponent.h"
#include "game/globals/RequestInboxManager.h"
#include "game/globals/SoftPromptManager.h"
#include "screens/ScreenTest.h"
#include "support/Json.h"
#include "support/Outbox.h"
#include "support/Recorder.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::globals;
using testing::ElementsAre;
using testing::SizeIs;

class PromptsTest : public support::ScreenTest {
protected:
    // Builds the condition by its type name, as data would, and asks it directly, without a
    // screen. A type that is no condition makes the cast throw std::bad_cast and so fails the
    // test.
    static bool holds(const std::string& type, const std::string& members = "{}") {
        const auto condition = engine::Serialized::create(type, support::parseJson(members));
        return dynamic_cast<engine::BaseSerializedConditional&>(*condition).isConditionMet();
    }

    void openSettings() {
        showTopBar();
        press("SettingsButton");
    }

    /// A first level won, and then the map, over which the day's gift opens. Gives the tokens from before the gift.
    std::int64_t winAndOpenTheMap() {
        boot();
        win(1, 2, 0);
        const std::int64_t before = tokens();
        openMap();
        return before;
    }
};

TEST_F(PromptsTest, TheDailyGiftAndItsTweetPayOnceADay) {
    const auto before = winAndOpenTheMap();
    ASSERT_EQ(currentState(), "dailyBonus");
    EXPECT_EQ(textOf("TodayDay") + textOf("TodayQuantity"), "Day 1x5");
    EXPECT_EQ(textOf("Tomorrow/Day") + textOf("Tomorrow/Quantity"), "Day 2x10");
    // The clock stands just under twelve hours before the next gift day; the skips in this test
    // and the next are measured against that.
    EXPECT_EQ(textOf("Tomorrow/Timer"), "11h 59m");

    press("ClaimButton");
    EXPECT_EQ(currentState(), "dailyBonus");
    EXPECT_EQ(tokens(), before + 5);
    press("DoneButton");
    openMap();
    EXPECT_EQ(currentState(), "paris") << "The tweet alone does not bring it straight back";

    // Less than a minute of the day is left now, and the timer shows it as 1m.
    skip(11h + 59min);
    open("states/UI/dialogs/dailyBonus");
    EXPECT_EQ(textOf("Tomorrow/Timer"), "1m");
    EXPECT_FALSE(isShown("ClaimButton"));
    press("TweetButton");
    // The tweet pays as much as the gift did: 5 and 5 make the 10.
    EXPECT_EQ(tokens(), before + 10);
    EXPECT_FALSE(isShown("TweetButton"));
    EXPECT_FALSE(holds("LoginStreakEligibleConditional"));

    // Crosses into the next day. The streak goes on, so the day 2 gift of 10 that was announced is
    // now today's.
    skip(2h);
    openMap();
    EXPECT_EQ(textOf("TodayDay") + textOf("TodayQuantity"), "Day 2x10");
}

// Once the day's gift is claimed the dialog comes back by itself only for the tweet's bonus, and says that the gift has
// been taken rather than seeming to offer it again.
TEST_F(PromptsTest, AClaimedGiftComesBackOnlyForItsTweetAndSaysSo) {
    winAndOpenTheMap();
    ASSERT_TRUE(isShown("Note"));
    EXPECT_FALSE(isShown("ClaimedNote"));
    press("ClaimButton");
    press("DoneButton");

    // The clock moves while the game is down, so each launch finds the time already passed. The
    // hours add up: 2 and 4 still fall on the first day, 13 on the second.
    const auto launchAfter = [this](std::chrono::hours hours) {
        restartHost();
        advanceClock(hours);
        boot();
        openMap();
    };
    launchAfter(2h);
    ASSERT_EQ(states(), "paris.dailyBonus") << "the tweet is still to come";
    EXPECT_FALSE(isShown("ClaimButton"));
    EXPECT_FALSE(isShown("Note"));
    EXPECT_EQ(textOf("ClaimedNote"), "Today's gift is yours. Come back tomorrow!");
    EXPECT_TRUE(isShown("TweetButton"));
    screenshot("daily-gift-claimed-tweet-left");
    press("TweetButton");
    press("DoneButton");

    launchAfter(2h);
    EXPECT_EQ(states(), "paris") << "nothing is left to give today";
    launchAfter(9h);
    ASSERT_EQ(states(), "paris.dailyBonus") << "the next day";
    EXPECT_EQ(textOf("TodayDay") + textOf("TodayQuantity"), "Day 2x10");
    EXPECT_TRUE(isShown("ClaimButton") && isShown("Note"));
    EXPECT_FALSE(isShown("ClaimedNote"));
}

// Continue lies hidden under Claim, so the second click of a double click on Claim was not on it.
TEST_F(PromptsTest, ADoubleClickOnClaimTakesTheGiftOnceAndLeavesItsDialogOpen) {
    const auto before = winAndOpenTheMap();
    ASSERT_EQ(currentState(), "dailyBonus");
    doubleTapAt(centerOf("ClaimButton"), 1);
    // Gives a second click that did count the time to show its effect.
    stepSeconds(1);
    EXPECT_EQ(currentState(), "dailyBonus");
    EXPECT_EQ(tokens(), before + 5);
    EXPECT_TRUE(isShown("DoneButton"));
}

// Tapping is remembered under a key that begins with the app version, so the record belongs to
// that version alone.
TEST_F(PromptsTest, RatingLeadsToTheStoreAndIsRemembered) {
    boot();
    showTopBar();
    open("objects/UI/rateMe/rateMeDialog");
    press("RateButton");
    EXPECT_EQ(currentState(), "map");
    EXPECT_THAT(support::outbox(*this, "links", "url"), SizeIs(1));
    EXPECT_TRUE(storage().getBool(globals().getDeviceInfoManager().appVersion() + "RateMeDialogTapped"));
}

TEST_F(PromptsTest, TheSoftPromptPaysForTheFirstYesOnly) {
    boot();
    showTopBar();
    // The rows share one running game and their order matters. A refusal pays nothing and does not
    // use up the reward, the first yes pays 10, and the second leaves the balance at 10.
    for (const auto& [button, balance] : {std::pair{"NotNowButton", 0}, {"OkButton", 10}, {"OkButton", 10}}) {
        gameGlobals().getSoftPromptManager().forceShowSoftPrompt("Hello", "May we?");
        waitForRest();
        EXPECT_EQ(textOf("Heading"), "Hello");
        press(button);
        EXPECT_EQ(currentState(), "map");
        EXPECT_EQ(tokens(), balance);
    }
}

TEST_F(PromptsTest, SettingsKeepAnAlertOffAndFollowBothAccounts) {
    boot();
    openSettings();
    press("LivesAlertToggle");
    restart();
    openSettings();
    EXPECT_FALSE(componentOf<engine::ToggleButtonComponent>("LivesAlertToggle").isToggledOn());
    // Only the alert that was switched off may be affected; another one is still on after the
    // restart.
    EXPECT_TRUE(globals().getNotificationManager().isNotificationEnabled("dailyGift"));

    // The answer has to be set before the login that it decides. The settings stay open
    // throughout, so the buttons must change on the open dialog.
    answerDialog("login", "fail");
    logIn();
    EXPECT_TRUE(isShown("ConnectButton") && !isShown("DisconnectButton"));
    answerDialog("login", "accept");
    logIn();
    EXPECT_TRUE(!isShown("ConnectButton") && isShown("DisconnectButton"));
    logOut();
    EXPECT_TRUE(isShown("ConnectButton") && !isShown("DisconnectButton"));

    press("SignOutButton");
    EXPECT_TRUE(isShown("SignInButton") && !isShown("TrophiesButton"));
    press("SignInButton");
    EXPECT_TRUE(!isShown("SignInButton") && isShown("TrophiesButton"));
}

TEST_F(PromptsTest, StartingOverErasesTheGameEvenWhenTheServerRefuses) {
    const std::string levelOne = R"({"LevelName": "states/levels/paris/1"})";
    boot();
    win(1, 1, 2);
    openSettings();
    press("ResetButton");
    // The first round backs out, and the win must survive it. Without this check, the loss of the
    // win at the end would not prove that EraseButton caused it.
    press("KeepButton");
    EXPECT_TRUE(holds("LevelBeatenConditional", levelOne));

    // From here saving to the server fails, and the local game must be erased all the same.
    server.fail("PUT /storage", support::Fault::Error);
    press("ResetButton");
    press("EraseButton");
    EXPECT_EQ(states(), "landingPageState");
    EXPECT_FALSE(holds("LevelBeatenConditional", levelOne));
}

TEST_F(PromptsTest, AnInboxThatIsBeingFetchedDoesNotCountAsEmpty) {
    boot();
    logIn();
    gameGlobals().getRequestInboxManager().refreshRequests();
    // Must follow the refresh with no step in between: the answer is still on its way, and
    // settle() would let it in.
    EXPECT_FALSE(holds("EmptyInboxConditional"));
    settle();
    EXPECT_TRUE(holds("EmptyInboxConditional"));
}

TEST_F(PromptsTest, TheLegalNoteGoesWithTheFirstAttemptAndItsLinkOpens) {
    constexpr const char* NOTE =
        R"({"children": {"Note": {"base": "objects/UI/common/blueButton", "position": [320, 500],
        "components": {"LegalMessageVisibilityComponent": {}, "OpenURLButtonComponent": {"URL": "https://help.example/terms"}}}}})";
    boot();
    pushScene(NOTE);
    press("Note");
    EXPECT_THAT(support::outbox(*this, "links", "url"), ElementsAre("https://help.example/terms"));
    // Takes the first scene away, so that the later search can find a Note only in the new one.
    globals().getStateManager().popState();

    progression().incrementAttemptsForLevel(paris(1), false);
    pushScene(NOTE);
    // After an attempt the object is not merely hidden but absent from the scene, hence find() and
    // a null result.
    EXPECT_EQ(find("Note"), nullptr);
}

TEST_F(PromptsTest, ACounterRollsInStepsToItsExactEndOnce) {
    boot();
    pushScene(
        R"json({"children": {"Counter": {"base": "objects/UI/common/boldText", "components": {"RollingCounterComponent": {
        "RollingDurationInSeconds": 2.0, "IncrementFrequencyInSeconds": 0.1, "RollingFinishedTriggers": ["Done()"]}}}}})json");
    support::Recorder<> done(get<engine::SceneObject>("Counter"), "Done");
    auto& counter = componentOf<RollingCounterComponent>("Counter");

    counter.beginRollingCounter(1000, 5);
    std::set<int> shown;
    // The 150 frames outlast the two-second roll. An update each 0.1 seconds makes about 20
    // values; the bounds of 15 to 21 leave room for updates that fall on whole frames.
    for (int frame = 0; frame < 150; ++frame) {
        step();
        shown.insert(std::stoi(textOf("Counter")));
    }
    EXPECT_THAT(shown.size(), testing::AllOf(testing::Ge(15u), testing::Le(21u)));
    // The set is sorted, so this is the largest value seen. The text is read only after a step, so
    // 1000 itself is not among them: a frame of 1/60 second takes off 995 / 120, about 8.3, which
    // leaves 992 when rounded.
    EXPECT_EQ(*shown.rbegin(), 992);
    EXPECT_EQ(textOf("Counter"), "5");
    EXPECT_EQ(done.count(), 1);

    // This change is not rolled out over two seconds: a single frame later the end value is
    // already there.
    counter.beginRollingCounter(0, 70);
    step();
    EXPECT_EQ(textOf("Counter"), "70");
}

TEST_F(PromptsTest, AnObjectTurnsWithTheDeviceAndIsScaledOnlyInLandscape) {
    boot();
    pushScene(R"({"children": {
        "Turning": {"components": {"RotateOnDeviceOrientationChangeComponent": {"ShouldIgnoreExperiment": true, "RotationScaleX": 2.0}}},
        "Fixed": {"components": {"RotateOnDeviceOrientationChangeComponent": {}}}}})");
    using enum engine::DeviceOrientation;
    // The landscape rows come first, so the upright ones also prove that the scale goes back from
    // 2 to 1.
    const std::tuple<engine::DeviceOrientation, float, float> turns[] = {
        {LandscapeLeft, 90, 2}, {LandscapeRight, 270, 2}, {PortraitUpsideDown, 180, 1}, {Portrait, 0, 1}};
    for (const auto& [orientation, angle, scale] : turns) {
        globals().getOrientationManager().setOrientation(orientation);
        step();
        EXPECT_EQ(get("Turning").getRotation(), angle);
        EXPECT_EQ(get("Turning").getScaleX(), scale);
        // Fixed does not set ShouldIgnoreExperiment, and for this player it stays upright through
        // all four orientations.
        EXPECT_EQ(get("Fixed").getRotation(), 0);
    }
}

}  // namespace
}  // namespace game
