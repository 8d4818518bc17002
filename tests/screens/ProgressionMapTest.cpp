/*
 * Plays through arrivals on the map: a test records wins straight into the progression, opens the
 * map through the loading transition and reads back which states are stacked, where the marker
 * stands and what the view shows. The stack is compared as text, so "paris.levelStartDialog_2"
 * means the card of level 2 over the map of Paris. The way of arriving matters as much as the
 * progress, since afterWinning() lets the map go on to the next level while a plain openMap() does
 * not. Configuration and content are set before boot(), progress after it.
 */
#include "screens/ProgressionMapTest.h"
#include "engine/globals/StateManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/mapState/LevelNodeImageUIComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"

namespace {

using engine::globals;
using support::ProgressionMapTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

TEST_F(ProgressionMapTest, WinningTheFirstLevelLeadsStraightToTheSecond) {
    boot();
    press("PlayButton");
    ASSERT_EQ(states(), "paris");
    EXPECT_THAT(enabledNodes(), ElementsAre("N1"));
    EXPECT_TRUE(isMarkerAt("N1"));
    EXPECT_FALSE(isShown("N1/NoStar1"));
    // N2 is not enabled yet, so the press must leave the map alone on the stack.
    press("N2");
    EXPECT_EQ(states(), "paris");

    win(1, 1, 2);
    openMap(afterWinning());

    // The win wrote only a score and stars for level 1; level 2 counts as unlocked once the map
    // has been opened on that win.
    EXPECT_EQ(highest(PARIS), "states/levels/paris/2");
    EXPECT_TRUE(isMarkerAt("N2"));
    EXPECT_EQ(states(), "paris.levelStartDialog_2");
    EXPECT_EQ(textOf("Title"), "Level 2");
    // The 8 is the NumberOfTilesToClear that the fixture gives each level.
    EXPECT_THAT(textOf("Goal"), HasSubstr("8"));
    EXPECT_TRUE(isShown("N1/Star2") && isShown("N1/NoStar3") && !isShown("N1/Star3"));
    EXPECT_THAT(eventsWith("level_objective_screen"), ElementsAre(HasSubstr("mastery_star_0")));
}

TEST_F(ProgressionMapTest, TheMapOpensOnTheNewestLevelOrOnTheOneJustReplayed) {
    boot();
    win(1, 4, 1);
    progression().setHighestUnlockedLevelName(PARIS, paris(5));
    openMap();
    // The newest level stands at 40% of the view's height, 454.4 of 1136. N5 lies at 1300 on the
    // land, so the scroll is 1300 - 454.4 = 845.6, well inside the 0 to 1864 that a land of 3000
    // allows. A node near either end could not reach this height.
    EXPECT_NEAR(centerOf("N5").y, 1136 * 0.4f, 1.0f);
    EXPECT_TRUE(isShown("Gate/Open") && !isShown("Gate/Closed"));

    // Level 3 is behind the newest level, 5, so this arrival counts as a replay: the view centres
    // on N3, at 568, and no card opens although the arrival allows one.
    progression().setLastPlayedLevelName(paris(3));
    openMap(afterWinning());
    EXPECT_NEAR(centerOf("N3").y, 1136 / 2.0f, 1.0f);
    EXPECT_EQ(states(), "paris");
}

TEST_F(ProgressionMapTest, TheStartDialogHandsTheChosenPowerUpsToTheLevel) {
    boot();
    items().setQuantity("items/powerUps/VerticalLineBonusTilePowerUp", 2, "");
    items().setQuantity("items/powerUps/TravelCompanionsPowerUp", 2, "");
    openMap();
    press("N1");
    // The power-up buttons toggle. Companions is pressed twice and ends up unchosen, so the line
    // blaster alone may reach the level.
    for (const char* button : {"CompanionsButton", "LineBlasterButton", "CompanionsButton", "StartButton"})
        press(button);

    ASSERT_EQ(states(), "1");
    const auto start =
        globals().getStateManager().getCurrentSceneState()->getSceneStateParameters<game::LevelStartStateParameters>();
    EXPECT_THAT(start->getAllPowerUpPaths(), ElementsAre(HasSubstr("VerticalLine")));
    EXPECT_THAT(eventsWith("play_button"), SizeIs(1));

    // As a retry opens it: over the level, so that closing must find the way back to the map.
    engine::pushSceneState(game::mapStates::LEVEL_START_DIALOG,
                           std::make_shared<game::LevelStartDialogStateParameters>(paris(1), false));
    waitForRest();
    press("CloseButton");
    EXPECT_EQ(states(), "paris");
}

TEST_F(ProgressionMapTest, WithoutLivesANodeOffersLivesUntilOneIsBack) {
    setContent(game::mapStates::OUT_OF_ENERGY_DIALOG, R"({"base": "objects/UI/common/closableDialog"})");
    boot();
    items().setQuantity(LIVES, 0, "");
    win(1, 1, 1);
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.outOfEnergyDialog");
    press("CloseButton");

    // The node answers a press even without lives, but with the offer of lives in place of the
    // start card. Level 1 then reads as last played though no level has been entered.
    press("N1");
    EXPECT_EQ(states(), "paris.outOfEnergyDialog");
    EXPECT_EQ(progression().getLastPlayedLevelName(), paris(1));
    press("CloseButton");

    items().setQuantity(LIVES, 1, "");
    press("N2");
    EXPECT_EQ(states(), "paris.levelStartDialog_2");
}

TEST_F(ProgressionMapTest, ALockedCityHasNoMarkerAndSurvivesALoginAndAReset) {
    boot();
    progression().setCurrentCityName(CAIRO);
    openMap();
    logIn();
    globals().getStateManager().getCurrentSceneState()->getRoot()->sendMessage("ResetForPool");

    EXPECT_THAT(enabledNodes(), IsEmpty());
    // isMarkerAt() needs a marker to look at, so its absence is checked on the children of Icons.
    EXPECT_THAT(get("Icons").getChildren(), IsEmpty());
    EXPECT_EQ(highest(CAIRO), "");
}

TEST_F(ProgressionMapTest, ConnectingPaysTheIncentiveAndPutsFriendsOnTheMap) {
    setConfig("facebookIncentive/fbIncentiveLevelGateData", R"({"SerializedInt": {"Value": 1}})");
    setConfig("facebookIncentive/fbIncentiveTokenGrantData", R"({"SerializedInt": {"Value": 25}})");
    server.removeFacebookUsers();
    // Bo is the only friend left on the server, and the 2 puts him at N2.
    server.setScore(server.facebookUser("Bo"), PARIS, 2);
    boot();
    press("LongConnectButton");
    settle();
    ASSERT_EQ(currentState(), "fbConnectSuccess");
    EXPECT_THAT(textOf("Message"), HasSubstr("in your purse"));
    // The whole balance is the grant of 25, so a second payment would show here as 50.
    EXPECT_EQ(tokens(), 25);

    press("OkButton");
    settle();
    ASSERT_EQ(states(), "paris");
    EXPECT_THAT(eventsWith("eligible"), ElementsAre(HasSubstr("view"), HasSubstr("close")));
    EXPECT_TRUE(isShown("N2/Friend"));
    EXPECT_FALSE(componentOf<game::LevelNodeImageUIComponent>("N1").isFrameEnabled()) << "The player is no friend";

    // The node is on the right half, so its friend is on its left, however many answers come.
    EXPECT_LT(centerOf("N2/Friend").x, centerOf("N2").x);
    logIn();
    EXPECT_LT(centerOf("N2/Friend").x, centerOf("N2").x);
}

TEST_F(ProgressionMapTest, TheFriendsOfANewServerStandOnTheFirstMap) {
    boot();
    logIn();
    // The login comes before the map here, so the friends must appear on a map opened later, not
    // just on one that was open when they arrived.
    openMap();
    settle();
    EXPECT_TRUE(isShown("N3/Friend"));
    EXPECT_FALSE(isShown("N2/Friend"));
}

// The prompt's limits are used up in turn. Level 1 is below the first display at 2; level 2 brings
// the prompt; level 4 is two levels on and brings it again; level 7 is far enough on, but both
// displays are spent.
TEST_F(ProgressionMapTest, TheMarkerWaitsForTheRatingPromptWhichComesOnlySoOften) {
    offerTheRatingPrompt();
    boot();
    win(1, 1, 1);
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.levelStartDialog_2");

    win(2, 2, 1);
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.rateMeDialog");
    EXPECT_TRUE(isMarkerAt("N2"));
    press("CloseButton");
    EXPECT_EQ(states(), "paris.levelStartDialog_3");

    win(3, 4, 1);
    // Keeps the marker at level 4 for the coming walk, as levels 3 and 4 were won without a map in
    // between.
    progression().setHighestUnlockedLevelName(PARIS, paris(4));
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.rateMeDialog");

    progression().setCurrentCityName(CAIRO);
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/7");
    // win() writes levels of Paris only, so the level of Cairo is scored by hand.
    progression().setScoreForLevel("states/levels/cairo/7", 1000);
    openMap(afterWinning());
    EXPECT_EQ(states(), "cairo.levelStartDialog_8");
}

TEST_F(ProgressionMapTest, GiftsForFriendsAreOfferedOnceADayAndNeverOnTheWayToTheNextLevel) {
    // Replaces the 0 from the MapTest constructor, which keeps the gifting dialog out of the other
    // tests.
    setConfig("gifting/giftingThrottle", R"({"GiftingThrottle": {"SurfacingTimesPerDay": 1}})");
    boot();
    logIn();
    win(1, 1, 1);
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.levelStartDialog_2");

    // The arrival after the win did not use up the day's one offer, so this plain arrival gets it
    // and the next one gets none.
    openMap();
    EXPECT_EQ(states(), "paris.giftingDialog");
    openMap();
    EXPECT_EQ(states(), "paris");
}

TEST_F(ProgressionMapTest, NewContentIsOfferedBeforeTheNextLevelWhichOpensIfItIsDeclined) {
    // A fatal assertion inside a helper ends only the helper. This wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(bootWithNewContentReady());
    win(1, 1, 1);
    openMap(afterWinning());
    ASSERT_EQ(states(), "paris.contentUpdateDialogComponent");
    screenshot("content_update");
    press("Message");
    EXPECT_EQ(currentState(), "contentUpdateDialogComponent");

    tap(stage::Vec2{320, 60});
    waitForRest();
    EXPECT_EQ(states(), "paris.levelStartDialog_2");
}

TEST_F(ProgressionMapTest, OnlyTheFirstMapOfALaunchOffersNewContentUnasked) {
    ASSERT_NO_FATAL_FAILURE(bootWithNewContentReady());
    openMap();
    EXPECT_EQ(currentState(), "contentUpdateDialogComponent");
    openMap();
    EXPECT_EQ(states(), "paris");

    // From a level but without auto start: the offer is up again, and accepting it leads back to
    // the landing page.
    openMap(Arrival(false, true));
    press("OkButton");
    EXPECT_EQ(states(), "landingPageState");
}

// A merge that arrives while the marker walks on to the next level, as one from a save that another device overtook,
// brings nothing new to this map: the view stays on the level whose card opens, not on the level just won.
TEST_F(ProgressionMapTest, AMergeOnTheWayToTheNextLevelLeavesTheViewOnIt) {
    boot();
    win(1, 2, 1);
    // Highest and last played level are both 2, so the marker starts at N2 and has the walk to N3
    // before it.
    progression().setHighestUnlockedLevelName(PARIS, paris(2));
    progression().setLastPlayedLevelName(paris(2));
    // openMap() would wait until the walk is over, so the transition is pushed by hand.
    engine::pushSceneState(
        game::mapStates::MAP_LOADING_TRANSITION,
        std::make_shared<engine::LoadingTransitionStateParameters>(PARIS, std::make_shared<Arrival>(afterWinning())));
    // The walk is recognised by the map being alone on the stack while input is off.
    ASSERT_TRUE(stepUntil([&] { return states() == "paris" && !engine::TouchComponent::isInputEnabled(); }));
    const float shown = centerOf("N3").y;
    EXPECT_NEAR(shown, 1136 * 0.4f, 1.0f);

    mergeIn(R"("LastCityPlayedName": "states/maps/progression/paris")");
    EXPECT_EQ(states(), "paris.levelStartDialog_3");
    EXPECT_NEAR(centerOf("N3").y, shown, 1.0f);
    screenshot("map_merged_on_the_way");

    press("CloseButton");
    // Level 5 is beyond the level 3 reached so far, so this merge does move the view.
    mergeIn(R"("CityProgressionData": {"states/maps/progression/paris": "states/levels/paris/5"})");
    EXPECT_NEAR(centerOf("N5").y, 1136 * 0.4f, 1.0f) << "a merge that goes further shows how far";
}

TEST_F(ProgressionMapTest, AMergeWhileAPromptHoldsTheMarkerBackLetsItWalkOnAfterwards) {
    offerTheRatingPrompt();
    boot();
    win(1, 2, 1);
    progression().setHighestUnlockedLevelName(PARIS, paris(2));
    openMap(afterWinning());
    ASSERT_EQ(states(), "paris.rateMeDialog");

    mergeIn(R"("LastCityPlayedName": "states/maps/progression/paris")");
    // mergeIn() has waited for rest, so a marker set free by the merge would have left N2 by now.
    EXPECT_TRUE(isMarkerAt("N2")) << "it still waits";
    press("CloseButton");
    EXPECT_EQ(states(), "paris.levelStartDialog_3");
    EXPECT_TRUE(isMarkerAt("N3"));
}

// The input switch is static, shared by all screens: a map that closed in mid-walk without turning
// it on again would leave the next screen deaf to touches.
TEST_F(ProgressionMapTest, InputComesBackWhenTheMapClosesUnderAMovingMarker) {
    boot();
    win(1, 1, 1);
    pushState(PARIS);
    step(5);
    ASSERT_FALSE(engine::TouchComponent::isInputEnabled());
    globals().getStateManager().popState();
    step(2);
    EXPECT_TRUE(engine::TouchComponent::isInputEnabled());
}

}  // namespace
