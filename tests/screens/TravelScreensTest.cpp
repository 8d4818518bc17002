/*
 * Follows the player between the landing page, the city maps, the city selector and the login
 * dialogs, and checks the stack of open states after each step. The tests place the player through
 * progression data, a merge or a won level, then touch objects by name, or raw points where the
 * timing or path of the finger matters. Logins and logouts are steered through the server: a held
 * request keeps the waiting screen open until the server is healed. The tests of the map's bubbles
 * and of its scrolling measure positions before and after a move, and so first make sure that the
 * move took place.
 */
#include <cmath>

#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/AchievementService.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/utilities/TimeUtilities.h"
#include "engine/utilities/UIUtilities.h"
#include "screens/MapTest.h"
#include "support/Stage.h"

namespace {

using engine::globals;
using support::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char KYOTO[] = "states/maps/progression/kyoto";
/// How far below its middle a landmark's button takes a touch.
constexpr float LANDMARK_REACH_BELOW = 35;

/// The shipped landing page, maps and city selector.
class TravelScreensTest : public support::MapTest {
protected:
    /// Opens the bubble of the windmill on Paris's map, as a new player first sees it.
    void openTheWindmillsBubble() {
        boot();
        openMap();
        press("Windmill");
        // An ASSERT leaves only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(isShown("Bubble"));
    }

    /// Where the bubble's tail points from, seen from its landmark.
    stage::Vec2 tailFromWindmill() { return centerOf("Tail") - centerOf("Windmill"); }

    // Gives the first letters of the buttons on show, in the order of the list: "SA" means the
    // short connect button and the achievements button. Along the way it checks that a hidden
    // button takes no touches and a visible one does.
    std::string signInButtons() const {
        std::string shown;
        for (const char* name : {"LongConnectButton", "ShortConnectButton", "AchievementsButton"}) {
            EXPECT_EQ(componentOf<engine::TouchComponent>(name).isEnabled(), isShown(name)) << name;
            if (isShown(name)) shown += name[0];
        }
        return shown;
    }

    // Both buttons stand in one pushed scene, so the stack without a dialog is the same before and
    // after each press, and tests keep it as the value to come back to.
    void pushLoginAndLogoutButtons() {
        pushScene(R"({"children": {
            "In": {"base": "objects/UI/common/blueButton", "position": [320, 100],
                   "components": {"FacebookLoginButtonComponent": {"ShouldPushState": false}}},
            "Out": {"base": "objects/UI/common/blueButton", "position": [320, 1000],
                    "components": {"FacebookLogoutButtonComponent": {}}}}})");
    }
};

struct Screen {
    int width;
    int height;
};

class TourTest : public TravelScreensTest, public testing::WithParamInterface<Screen> {
protected:
    void look(const std::string& expectedStates, const std::string& name) {
        EXPECT_EQ(states(), expectedStates);
        // Only the width goes into the picture's name, so two sizes of equal width would share
        // their names.
        screenshot("tour_" + std::to_string(GetParam().width) + "_" + name);
    }
};

TEST_P(TourTest, EveryScreenOfTheJourneyCanBeReachedByTouch) {
    setScreenSize(GetParam().width, GetParam().height);
    boot();
    look("landingPageState", "1_landing");
    press("SettingsButton");
    EXPECT_EQ(currentState(), "settingsDialog");
    pressBack();
    waitForRest();
    logIn();
    win(1, 2, 3);
    // Level 2 is left out on purpose of the check below: the highest level won decides, so the
    // marker must end on level 4.
    win(3, 3, 1);
    press("PlayButton");
    settle();
    // The daily bonus covers the map on this first visit and has to be closed before anything on
    // the map can be pressed.
    EXPECT_EQ(currentState(), "dailyBonus");
    press("CloseButton");
    EXPECT_NEAR(centerOf("Pin").x, centerOf("Level4").x, 1) << "The marker moves on once the gift is closed";
    look("paris", "2_map");

    press("Level3");
    look("paris.levelStartDialog_3", "3_start");
    pressBack();
    waitForRest();

    win(4, 5, 0);
    openMap(afterWinning());
    look("paris.paris_1", "4_gate");
    press("CollectButton");
    press("Arch");
    look("paris", "5_landmark");
    // The landmark's bubble still lies over the map, so this tap only closes it. No start dialog
    // opens, and the selector below comes directly on top of "paris".
    press("Level5");

    // Progress in Cairo unlocks that city but not Kyoto, so the two steps forward from Paris pass
    // Cairo and end on a locked page.
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/11");
    press("CitiesButton");
    look("paris.citySelector", "6_cities");
    press("NextButton");
    press("NextButton");
    look("paris.citySelector", "7_locked");
    press("PreviousButton");
    press("Cairo/VisitButton");
    look("cairo", "8_cairo");

    // Puts the player at the end of the last city, with a score for its level 30, so that arriving
    // after a win brings up the end of the journey.
    progression().setCurrentCityName(KYOTO);
    progression().setHighestUnlockedLevelName(KYOTO, "states/levels/kyoto/30");
    progression().setScoreForLevel("states/levels/kyoto/30", 1000);
    openMap(afterWinning());
    look("kyoto.journeyEndDialog", "9_end");
    press("OkButton");
    look("kyoto", "9_kyoto");
    press("HomeButton");
    EXPECT_EQ(states(), "landingPageState");
}

// The sizes differ in shape, not only in scale: height over width is about 1.78, 1.33 and 2.22.
INSTANTIATE_TEST_SUITE_P(Screens, TourTest, testing::Values(Screen{640, 1136}, Screen{768, 1024}, Screen{720, 1600}));

TEST_F(TravelScreensTest, ANewPlayerGoesIntoTheFirstLevelForOneLife) {
    boot();
    for (const char* button : {"PlayButton", "Level1", "StartButton"}) press(button);
    EXPECT_EQ(globals().getStateManager().getRootStateName(), "1");
    EXPECT_EQ(items().getQuantity(LIVES), 4u);
}

// The landing page's gear stands where the map's Home button does, and the second tap of a double tap must not open
// the settings.
TEST_F(TravelScreensTest, ADoubleTapOnHomeOpensTheLandingPageAndNothingOnIt) {
    boot();
    press("PlayButton");
    ASSERT_TRUE(stepUntil([&] { return states() == "paris"; })) << states();
    waitForRest();
    const stage::Vec2 home = centerOf("HomeButton");
    // Taken before the first tap, to prove further down that both taps fell within 400
    // milliseconds and so count as a double tap.
    const std::int64_t firstTap = engine::TimeUtilities::getCurrentTimeInMilliseconds();
    tap(home);
    // Waits for input as well as for the state. While input is off the second tap would be lost
    // anyway, and the test would pass without showing anything.
    ASSERT_TRUE(stepUntil([&] { return states() == "landingPageState" && engine::TouchComponent::isInputEnabled(); }));
    ASSERT_LT(engine::TimeUtilities::getCurrentTimeInMilliseconds() - firstTap, 400);
    // If the gear stood elsewhere, the second tap would miss it and the test would prove nothing.
    ASSERT_NEAR(centerOf("SettingsButton").x, home.x, 1);
    tap(home);
    waitForRest();
    EXPECT_EQ(states(), "landingPageState");
}

TEST_F(TravelScreensTest, TheLandingPageOffersTheSignInsThatAreLeft) {
    boot();
    globals().getAchievementService().signOutOfAchievementService();
    settle();
    EXPECT_EQ(signInButtons(), "SA");
    logIn();
    EXPECT_EQ(signInButtons(), "A");
    globals().getAchievementService().surfaceAchievementsLoginScreen();
    settle();
    EXPECT_EQ(signInButtons(), "");
    logOut();
    // The connect button has two forms: the short one shares the page with the achievements
    // button, the long one stands alone once that service is signed in.
    EXPECT_EQ(signInButtons(), "L");
}

TEST_F(TravelScreensTest, AnOldVersionIsStoppedAtTheLandingPageUnlessASuspensionComesFirst) {
    setConfig("appUpdateData", R"({"AppUpdateData": {"AndroidMinVersion": "999999"}})");
    boot();
    waitForRest();
    screenshot("force_update");
    // The button, the page below and the back key are all tried, and none of them may get the
    // player past the dialog.
    press("UpdateButton");
    press("PlayButton");
    pressBack();
    EXPECT_EQ(states(), "landingPageState.forceUpdateState");

    globals().getBlobConflictManager().mergeInBlob(R"({"PlayerSuspensionManager": {"SuspensionTimestamp": 1234}})");
    // The page is opened afresh so that it looks at the player's standing again. The minimum
    // version still applies, so this also shows that a suspension comes before an update.
    globals().getStateManager().popAllStates();
    pushState("states/UI/initialization/landingPageState");
    waitForRest();
    screenshot("suspended");
    EXPECT_EQ(states(), "landingPageState.suspendedAccountState");
}

TEST_F(TravelScreensTest, ACityButtonIsLockedUntilAMergeUnlocksItsCity) {
    boot();
    pushScene(R"({"children": {
        "Padlock": {},
        "Go": {"base": "objects/UI/common/roundButton", "position": [320, 600], "components": {
            "PushStateButtonComponent": {},
            "LastCityPlayedButtonComponent": {"PushButton": "Go", "OverrideCity": "states/maps/progression/cairo",
                "UseTransition": false, "ShouldLockIfCityLocked": true, "LockObject": "Padlock",
                "TintWhenLockedObject": "Go"}}}}})");
    // The press on the locked button must leave the current city alone as well as open nothing.
    press("Go");
    EXPECT_EQ(progression().getCurrentCityName(), PARIS);
    EXPECT_TRUE(isShown("Padlock"));
    EXPECT_EQ(componentOf<engine::SpriteComponent>("Go").getSprite()->getColor(), stage::GRAY);

    // The merge arrives while the button is on the screen, so the button has to unlock itself
    // without being built again.
    mergeIn(R"("CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/11"})");
    EXPECT_FALSE(isShown("Padlock"));
    press("Go");
    EXPECT_EQ(currentState(), "cairo");
    EXPECT_EQ(progression().getCurrentCityName(), CAIRO);
}

// What the player does on an open map counts in its city, so a merge that nobody asked to move the player waits until
// the map has closed.
TEST_F(TravelScreensTest, AnOpenMapKeepsItsCityThroughAMergeThatNobodyAskedFor) {
    // A fragment without outer braces, holding both the city last played and the progress that
    // unlocks it, so only the open map can be what keeps the player in Paris.
    const std::string inCairo = R"("LastCityPlayedName": "states/maps/progression/cairo",
        "CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/12"})";
    boot();
    openMap();
    progression().setShouldMergeCurrentCity(false);
    mergeIn(inCairo);
    EXPECT_EQ(progression().getCurrentCityName(), PARIS);
    EXPECT_EQ(states(), "paris");

    press("HomeButton");
    ASSERT_EQ(states(), "landingPageState");
    // The same data as before and no new call to setShouldMergeCurrentCity(), so the closed map is
    // what makes the difference.
    mergeIn(inCairo);
    EXPECT_EQ(progression().getCurrentCityName(), CAIRO) << "without a map open";
}

TEST_F(TravelScreensTest, AnAutomaticCityButtonOpensTheMapOnceItsImagesHaveLoaded) {
    boot();
    // The test never touches this button: waiting is enough, since it presses itself after the
    // loading.
    pushScene(R"({"base": "objects/UI/common/roundButton", "components": {
        "LoadImagesAsyncComponent": {"ImagesToLoad": ["res/art/cities/paris/map.png"]},
        "PushStateButtonComponent": {},
        "LastCityPlayedButtonComponent": {"PushButton": "root", "ShouldInvokeAutomatically": true}}})");
    waitForRest();
    EXPECT_EQ(states(), "paris");
}

TEST_F(TravelScreensTest, EachEndOfALoginOrALogoutHasItsDialog) {
    // The order matters, as each row builds on the one before. The third still has the user that
    // the second set, the fourth needs the login of the third to log out from, and the fifth heals
    // the server that the fourth made fail.
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"fbConnectFailDeviceSettings", [&] { setSetting("facebookUser", ""), press("In"); }},
        {"fbConnectFail", [&] { setSetting("facebookUser", "Alex"), answerDialog("login", "cancel"), press("In"); }},
        {"fbConnectSuccess", [&] { answerDialog("login", "accept"), press("In"); }},
        {"fbConnectFail", [&] { server.fail("/identities", Fault::Error), press("Out"); }},
        {"fbDisconnectSuccess", [&] { server.heal(), press("Out"); }},
    };
    boot();
    pushLoginAndLogoutButtons();
    const std::string below = states();
    for (const auto& [dialog, act] : cases) {
        act();
        EXPECT_EQ(states(), below + "." + dialog);
        screenshot(dialog);
        press("OkButton");
        ASSERT_EQ(states(), below);
    }
    EXPECT_THAT(eventsWith("incent_fb_connect"), SizeIs(0));
}

TEST_F(TravelScreensTest, TheWaitingScreenNeverOutstaysItsLoginOrLogout) {
    boot();
    pushLoginAndLogoutButtons();
    const std::string below = states();
    server.fail("/identities", Fault::Held);
    press("In");
    EXPECT_EQ(currentState(), "fbConnectConnecting");
    screenshot("fbConnectConnecting");
    // Another dialog now covers the waiting screen, so the end of the login has to remove a state
    // that is not on top. One press of OK must then lead back to the buttons.
    pushState("states/UI/payments/noInternetDialog");
    server.heal();
    settle();
    waitForRest();
    press("OkButton");
    EXPECT_EQ(states(), below);

    server.fail("/identities", Fault::Held);
    press("Out");
    EXPECT_EQ(currentState(), "fbConnectConnecting");
    // The server still holds the request here, so it is the return to the game, not an answer,
    // that takes the waiting screen away.
    pause();
    resume();
    EXPECT_EQ(states(), below);
    server.heal();
}

TEST_F(TravelScreensTest, TheWaitingScreenGoesWithTheButtonThatOpenedIt) {
    boot();
    pushLoginAndLogoutButtons();
    const std::string withButtons = states();
    // "In" has to come first: its login goes through once the server is healed, and that gives
    // "Out" something to end.
    for (const char* button : {"In", "Out"}) {
        SCOPED_TRACE(button);
        server.fail("/identities", Fault::Held);
        press(button);
        ASSERT_EQ(currentState(), "fbConnectConnecting");
        // The button goes while its request is still held, and a single frame must be enough for
        // the waiting screen to follow.
        get<engine::SceneObject>(button).removeSelf();
        step();
        EXPECT_EQ(states(), withButtons);

        server.heal();
        settle();
        EXPECT_EQ(states(), withButtons) << "no one is left to tell the outcome";
    }
}

/// Takes a button out of the scene as soon as a login or a logout ends, as a level's board does with its login panel.
struct ButtonTaker : virtual engine::Liveness {
    void take(const std::string&) {
        // The pointer is cleared before the removal, so a further signal finds null and does
        // nothing. The test has to set it again for each button.
        if (button) std::exchange(button, nullptr)->removeFromParent();
    }
    engine::SceneObject* button = nullptr;
};

TEST_F(TravelScreensTest, TheEndOfALoginOrALogoutIsToldEvenWhenItTakesItsButtonAway) {
    boot();
    pushLoginAndLogoutButtons();
    const std::string withButtons = states();
    ButtonTaker taker;
    engine::AuthManager::getFacebookLoginSignal().connect<&ButtonTaker::take>(&taker);
    engine::AuthManager::getFacebookLogoutSignal().connect<&ButtonTaker::take>(&taker);
    for (const auto& [button, dialog] : {std::pair{"In", "fbConnectSuccess"}, {"Out", "fbDisconnectSuccess"}}) {
        SCOPED_TRACE(button);
        // Here the button disappears during the signal that reports the outcome, not before it, so
        // the dialog must still open, unlike after a removal while the request was held.
        taker.button = &get<engine::SceneObject>(button);
        press(button);
        settle();
        EXPECT_EQ(states(), withButtons + "." + dialog);
        press("OkButton");
        EXPECT_EQ(states(), withButtons);
    }
}

TEST_F(TravelScreensTest, TheSelectorOpensOnTheCurrentCityAndOnlyTheMiddlePageCanBeVisited) {
    server.removeFacebookUsers();
    // Two friends have reached Cairo, so the page shows a second picture and no third.
    for (const char* name : {"Ada", "Bo"}) server.setScore(server.facebookUser(name), CAIRO, 12);
    boot();
    logIn();
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/11");
    progression().setCurrentCityName(CAIRO);
    openMap();
    press("CitiesButton");
    settle();
    // 320 is the middle of a window 640 wide, which is where the page that can be visited lies.
    EXPECT_NEAR(centerOf("Cairo/Postcard").x, 320, 1);
    EXPECT_TRUE(isShown("Cairo/Friend2") && !isShown("Cairo/Friend3"));
    EXPECT_TRUE(isShown("Kyoto/Lock") && !isShown("Kyoto/VisitButton") && !isShown("Cairo/Lock"));

    // Close to the right edge, where the next city's page reaches into view; the tap brings it to
    // the middle instead of visiting it.
    tap(stage::Vec2{625, 680});
    waitForRest();
    EXPECT_NEAR(centerOf("Kyoto/Postcard").x, 320, 1);
    // Kyoto is in the middle now but locked, so pressing its postcard leads nowhere.
    press("Kyoto/Postcard");
    EXPECT_EQ(states(), "cairo.citySelector");

    for (int page = 0; page < 2; ++page) {
        // Dragging to the right goes back a page, so two swipes lead from Kyoto over Cairo to
        // Paris.
        swipe({{100, 680}, {200, 680}, {300, 680}, {400, 680}});
        waitForRest();
    }
    press("Paris/Postcard");
    EXPECT_EQ(states(), "paris");
    EXPECT_EQ(progression().getCurrentCityName(), PARIS);
}

TEST_F(TravelScreensTest, TheSelectorOffersAWayOnlyWhereAnotherCityLies) {
    boot();
    openMap();
    press("CitiesButton");
    const auto arrows = [&] {
        return std::string(isShown("PreviousButton") ? "<" : "") + (isShown("NextButton") ? ">" : "");
    };
    // In the order Paris, Cairo, Kyoto. The last has no way forward, so the loop ends there
    // without another press.
    const char* const shownOnEachCity[] = {">", "<>", "<"};
    for (const char* const shown : shownOnEachCity) {
        EXPECT_EQ(arrows(), shown);
        if (isShown("NextButton")) press("NextButton");
    }
    EXPECT_NEAR(centerOf("Kyoto/Postcard").x, 320, 1);
    screenshot("cities_last");
    press("PreviousButton");
    EXPECT_EQ(arrows(), "<>");
}

TEST_F(TravelScreensTest, ALandmarksBubbleStaysUntilATapElsewhere) {
    boot();
    openMap();
    for (int visit = 0; visit < 2; ++visit) {
        // A tap with a press right behind it: the second touch must not close the bubble that the
        // first one opened.
        tap("Windmill");
        press("Windmill");
        ASSERT_TRUE(isShown("Bubble"));
        EXPECT_NEAR(centerOf("Tail").x, centerOf("Windmill").x, 1);
        press("LandmarkFact");
        EXPECT_TRUE(isShown("Bubble"));

        press("CitySign");
        EXPECT_FALSE(isShown("Bubble"));
    }
    // Exactly four events for two visits, so neither the repeated touch nor the tap on the fact
    // inside the bubble is logged.
    EXPECT_THAT(eventsWith("text_bubble"), ElementsAre(HasSubstr("view"), HasSubstr("close"), HasSubstr("view"),
                                                       HasSubstr("contentversionlocal")));
}

// The bubble lies over the whole map, its buttons too, so a tap on one of them only closes it; and it opens beside
// its landmark wherever the map has scrolled since it was last open.
TEST_F(TravelScreensTest, ALandmarksBubbleLiesOverTheMapsButtonsAndOpensBesideItsLandmarkWhereverTheMapHasMoved) {
    ASSERT_NO_FATAL_FAILURE(openTheWindmillsBubble());
    // The distance between tail and landmark does not depend on the scroll position, so it can be
    // compared after the map has moved.
    const stage::Vec2 besideIt = tailFromWindmill();
    press("HomeButton");
    EXPECT_FALSE(isShown("Bubble"));
    EXPECT_EQ(states(), "paris") << "the tap that closes the bubble goes no further";

    const float before = centerOf("Windmill").y;
    // Slowly, and held at the end, so that the map does not fly on.
    touchDown({320, 700});
    for (int y = 690; y >= 600; y -= 10) touchMove({320, static_cast<float>(y)});
    step(30);
    touchUp({320, 600});
    waitForRest();
    ASSERT_GT(std::abs(centerOf("Windmill").y - before), 50.0f) << "the map has moved";
    press("Windmill");
    ASSERT_TRUE(isShown("Bubble"));
    EXPECT_THAT(tailFromWindmill(), support::IsNear(besideIt, 1.0f));
}

// A flick glides on, but a drag that rests before the finger lifts leaves the map where the finger left it.
TEST_F(TravelScreensTest, TheMapGlidesOnOnlyFromAFingerThatIsStillMovingAsItLifts) {
    boot();
    openMap();
    for (const auto& [framesAtRest, glides] : {std::pair{0, true}, {30, false}}) {
        SCOPED_TRACE(testing::Message() << framesAtRest << " frames at rest");
        touchDown({320, 900});
        // Moves from 880 down to 700 in steps of 20, with the finger still in motion at the last
        // of them.
        for (float y = 880; y >= 700; y -= 20) touchMove({320, y});
        step(framesAtRest);
        // Measured before the finger lifts, so that the difference holds only the glide and not
        // the drag itself. The map is moving down the screen, which makes a glide positive.
        const float released = centerOf("Level1").y;
        touchUp({320, 700});
        waitForRest();
        const float glided = released - centerOf("Level1").y;
        if (glides) {
            EXPECT_GT(glided, 100);
        } else {
            EXPECT_EQ(glided, 0);
        }
        // Back to the bottom of the map, slowly.
        touchDown({320, 200});
        // Leads the map back up its whole way for the next round, and the rest afterwards keeps it
        // from gliding on.
        for (float y = 220; y <= 1000; y += 20) touchMove({320, y});
        step(30);
        touchUp({320, 1000});
        waitForRest();
    }
}

// A landmark that the map has scrolled down to the bottom of the window opens its bubble there all the same: the map
// slides up until the bubble is whole, and it no longer hangs under the Home and Map buttons, out of the window.
TEST_F(TravelScreensTest, EveryLandmarksBubbleOpensWhollyOnTheScreenWhereverTheMapHasScrolled) {
    boot();
    const stage::Rect screen{{}, stage::Director::getInstance().getVisibleSize()};
    for (const char* city : {PARIS, CAIRO, KYOTO}) {
        progression().setCurrentCityName(city);
        openMap();
        // Looked up again for each city, because the Home button closes the map at the end of
        // every round.
        auto& map = componentOf<engine::ScrollViewComponent>("Scroller");
        for (const stage::Node* landmark : get("Landmarks").getChildren()) {
            const std::string name = landmark->getName();
            SCOPED_TRACE(std::string(city) + " " + name);
            // Just above the bottom of the window, where a finger can still reach its button.
            const float lowest = LANDMARK_REACH_BELOW + 5;
            RotatableScrollView& scroller = *map.getScrollView();
            // Adding to the offset moves the landmark by as much: from a height of 540 the offset
            // changes by 40 - 540 = -500, and the landmark lands at 40, with its button's lower
            // reach 5 above the edge.
            scroller.setContentOffset(scroller.getContentOffset() + stage::Vec2{0, lowest - centerOf(name).y});
            step();
            // The scroller could have refused the offset, so the landmark's place is checked
            // before the press relies on it.
            ASSERT_TRUE(screen.contains(centerOf(name)));
            press(name);
            ASSERT_TRUE(isShown("Bubble"));
            const stage::Rect bubble = engine::UIUtilities::getBounds(&get("Bubble"), false);
            // With two opposite corners inside the window the whole rectangle is inside.
            EXPECT_TRUE(screen.contains(bubble.origin) && screen.contains({bubble.maxX(), bubble.maxY()}))
                << testing::PrintToString(bubble);
            if (name == "Windmill") screenshot("map_bubble_of_a_low_landmark");
            // The back key closes the bubble and leaves the map open for the next landmark.
            pressBack();
            waitForRest();
            ASSERT_FALSE(isShown("Bubble"));
        }
        press("HomeButton");
    }
}

// A drag that starts beside an open bubble moves the map and not the bubble's place on it: the bubble goes along with
// its landmark while the finger is down, and while the map glides on after the finger has flicked it.
TEST_F(TravelScreensTest, AnOpenBubbleStaysBesideItsLandmarkWhileTheMapIsDraggedAndGlides) {
    ASSERT_NO_FATAL_FAILURE(openTheWindmillsBubble());
    const stage::Vec2 besideIt = tailFromWindmill();
    const float before = centerOf("Windmill").y;

    touchDown({320, 800});
    for (int y = 780; y >= 600; y -= 20) touchMove({320, static_cast<float>(y)});
    // The finger has gone 200 down, and half of that is asked for, which leaves room for the
    // distance before a touch counts as a drag.
    EXPECT_LT(centerOf("Windmill").y, before - 100) << "the map follows the finger";
    EXPECT_THAT(tailFromWindmill(), support::IsNear(besideIt, 1.0f)) << "under the finger";
    screenshot("map_bubble_while_dragged");
    // Lifted without a rest, so that the map glides and the check five frames later meets it in
    // motion.
    touchUp({320, 580});
    step(5);
    EXPECT_THAT(tailFromWindmill(), support::IsNear(besideIt, 1.0f)) << "while the map glides";
    waitForRest();
    EXPECT_TRUE(isShown("Bubble")) << "a drag is no tap elsewhere";
    EXPECT_THAT(tailFromWindmill(), support::IsNear(besideIt, 1.0f)) << "at rest";

    // The bubble outlived a whole drag, so this shows that it still listens for a plain tap
    // afterwards.
    tap(stage::Vec2{40, 900});
    waitForRest();
    EXPECT_FALSE(isShown("Bubble")) << "a tap elsewhere on the moved map still closes it";
}

}  // namespace
