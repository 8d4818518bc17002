/*
 * Plays through the gates of the city maps, mainly the river gate after level 3 of Paris and the
 * border gate after level 5, and checks what opens them and what it costs. The helpers win levels
 * and open the map as after a win, which brings up the gate's dialog; a test then pays, unlocks or
 * lets friends answer through the test server. Open states are read as one string joined by dots,
 * so "paris.river" is the river gate's dialog over the map. The last tests merge other progress in
 * while a dialog is open.
 */
#include <functional>

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/globals/RequestInboxManager.h"
#include "game/mapState/ZoneGateNodeComponent.h"
#include "screens/ProgressionMapTest.h"

namespace {

using engine::globals;
using support::User;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Depth first, a node before its children, so the first label in tree order that begins with the
// text is returned, or null if there is none. The pointer leads into the scene tree and is good
// only while the tree keeps that node.
const stage::Node* findText(const stage::Node& node, std::string_view start) {
    const auto* const label = dynamic_cast<const stage::Label*>(&node);
    if (label && label->getString().starts_with(start)) return label;
    for (const auto& child : node.getChildren()) {
        if (const stage::Node* const found = findText(*child, start)) return found;
    }
    return nullptr;
}

/// The gates of the progression map, and what opens them: stars, tokens or friends.
class ZoneGateTest : public support::ProgressionMapTest {
protected:
    /// With four stars, and its dialog open.
    void reachTheGate() {
        // Levels 1 and 2 bring one star each and level 3 brings two: 1 + 1 + 2 = 4, two short of
        // the six that the river gate asks for.
        win(1, 2, 1);
        win(3, 3, 2);
        openMap(afterWinning());
    }

    /// The first three levels won, and the map opened on the gate after them.
    void reachTheFirstGate(unsigned starsEach) {
        win(1, 3, starsEach);
        openMap(afterWinning());
    }

    void reachTheLastGate(unsigned starsEach) {
        win(1, 5, starsEach);
        // Set directly, so that the river gate after level 3 need not be opened first and the map
        // comes up at the border gate.
        progression().setHighestUnlockedLevelName(PARIS, paris(5));
        openMap(afterWinning());
    }

    void buyWhatIsNeeded() {
        // If the label is missing, ASSERT_TRUE records the failure but leaves only this helper;
        // the calling test goes on.
        const stage::Node* const tag =
            findText(*globals().getStateManager().getCurrentSceneState()->getRoot(), "You Need");
        ASSERT_TRUE(tag);
        // A node's position is relative to its parent, so it is the parent that converts it to the
        // world point to tap.
        tap(tag->getParent()->convertToWorldSpace(tag->getPosition()));
        settle();
        waitForRest();
    }

    void giveTokens(int amount) {
        payments().grantTokenAmount(amount, "test");
        settle();
    }
};

TEST_F(ZoneGateTest, PayingAtTheGateThroughTheStoreOpensItForGood) {
    setConfig("tokenStoreData", R"({"TokenStoreData": {"PackageCodes": ["tokens_10", "tokens_100", "tokens_500"],
        "TokenSpriteFileNames": ["tokens_1.png", "tokens_2.png", "tokens_3.png"],
        "TokenSpriteAtlasName": "res/art/UI/general/general.plist"}})");
    boot();
    giveTokens(20);
    reachTheGate();
    ASSERT_EQ(states(), "paris.river");
    EXPECT_TRUE(isMarkerAt("Gate"));
    EXPECT_EQ(textOf("StarCount"), "4/6");
    EXPECT_EQ(textOf("Toll"), "50");
    EXPECT_FALSE(find("UnlockButton") || find("StarsCheck") || find("Check1"));

    press("PayButton");
    ASSERT_EQ(states(), "paris.river.tokenStoreTableView");
    buyWhatIsNeeded();

    // 20 + 100 - 50 = 70. The player was 30 short, so ten tokens would not do and the package of
    // 100 is the one bought; the toll is then taken without another press at the gate.
    EXPECT_EQ(tokens(), 70);
    EXPECT_EQ(states(), "paris.levelStartDialog_4");
    EXPECT_THAT(eventsWith("pay_unlock"), SizeIs(1));

    // The opened gate must be in the saved progress: after the restart N4 is enabled, and a tap on
    // the gate brings up no dialog.
    restart();
    openMap();
    EXPECT_THAT(enabledNodes(), ElementsAre("N1", "N2", "N3", "Gate", "N4"));
    press("Gate");
    EXPECT_EQ(states(), "paris");
}

TEST_F(ZoneGateTest, EnoughStarsOpenTheGateAndCloseTheOtherWays) {
    boot();
    giveTokens(50);
    reachTheFirstGate(2);
    EXPECT_FALSE(find("CollectButton"));
    // Three levels with two stars give the six required, so the toll button must do nothing,
    // although the 50 tokens would just cover it. The balance at the end confirms that.
    press("PayButton");
    EXPECT_EQ(states(), "paris.river");

    press("UnlockButton");
    EXPECT_EQ(states(), "paris.levelStartDialog_4");
    EXPECT_EQ(tokens(), 50);
}

// The gate opens at the next step after a tap, and a busy frame may let both taps of a double tap land before it,
// however long the button's pause: the gate opens once, is paid for once at most, and the map with the next level's
// start card stays.
TEST_F(ZoneGateTest, ADoubleTapOnUnlockOrOnTheTollOpensTheGateOnce) {
    const struct {
        const char* button;
        std::function<void()> reach;
        const char* after;
        int paid;
    } ways[] = {{"UnlockButton", [&] { reachTheFirstGate(2); }, "paris.levelStartDialog_4", 0},
                {"PayButton", [&] { reachTheLastGate(1); }, "cairo", 50}};
    boot();
    // Enough to pay the toll of 50 twice, so a second payment at the border would show as 0 tokens
    // instead of 50.
    giveTokens(100);
    for (const auto& [button, reach, after, paid] : ways) {
        SCOPED_TRACE(button);
        const std::int64_t had = tokens();
        reach();
        ASSERT_TRUE(find(button)) << states();
        const std::string gate = states();

        doubleTapAt(centerOf(button));
        waitForRest();
        EXPECT_EQ(states(), after) << "from " << gate;
        EXPECT_EQ(tokens(), had - paid);
        screenshot(std::string("gate-after-a-double-tap-on-") + button);
    }
}

// Friends who have all answered open a gate at the step after the tap on "Unlock Now!", which then closes the gate's
// dialog; the second tap may land in the same busy frame or a few frames later, while the dialog leaves.
TEST_F(ZoneGateTest, ADoubleTapOnUnlockNowOpensTheGateThatFriendsHelpedWithOnce) {
    const struct {
        const char* gate;
        std::function<void()> reach;
        const char* after;
        int framesBetween;
    } gates[] = {{"river", [&] { reachTheFirstGate(1); }, "paris.levelStartDialog_4", 0},
                 {"border", [&] { reachTheLastGate(1); }, "cairo", 3}};
    boot();
    const User player = logIn();
    giveTokens(100);
    for (const auto& [gate, reach, after, framesBetween] : gates) {
        SCOPED_TRACE(gate);
        // Three answers that name this gate fill its three places. They are fetched into the inbox
        // before the map opens, so the dialog comes up with "Unlock Now!" on its button.
        for (const char* name : {"Ada", "Bo", "Cy"}) {
            server.sendRequest(server.facebookUser(name), player,
                               std::string(R"({"type": "zone_gate_gift", "request_id": ")") + gate + R"("})");
        }
        game::gameGlobals().getRequestInboxManager().refreshRequests();
        settle();
        reach();
        ASSERT_EQ(states(), std::string("paris.") + gate);
        ASSERT_EQ(textOf("AskButton"), "Unlock Now!");

        doubleTapAt(centerOf("AskButton"), framesBetween);
        settle();
        waitForRest();
        EXPECT_EQ(states(), after);
        // Help from friends costs no tokens. The answers that were used are also gone from the
        // server, so the next gate starts with an empty inbox.
        EXPECT_EQ(tokens(), 100);
        EXPECT_THAT(server.requestsTo(player), IsEmpty());
        screenshot(std::string("gate-after-a-double-tap-on-unlock-now-") + gate);
    }
}

TEST_F(ZoneGateTest, TheExperimentFitsAGateToThePlayerOnce) {
    server.setVariant(engine::experiments::ZONE_GATE, 2);
    boot();
    restart();
    reachTheFirstGate(1);
    EXPECT_EQ(textOf("StarCount"), "3/5");

    // The player now has nine stars, yet the gate keeps the 5 that it settled on at three stars.
    // Only when the stored requirement is set to 0 is it worked out afresh, and nine stars then
    // give 8.
    win(1, 3, 3);
    openMap();
    auto& gate = componentOf<game::ZoneGateNodeComponent>("Gate");
    EXPECT_EQ(gate.getStarsRequired(), 5);
    progression().setZoneGateStarRequirement("river", 0);
    EXPECT_EQ(gate.getStarsRequired(), 8);
    EXPECT_EQ(componentOf<game::ZoneGateNodeComponent>("LastGate").getStarsRequired(), 12);
}

TEST_F(ZoneGateTest, ThreeFriendsOpenTheLastGateIntoTheNextCity) {
    boot();
    const User player = logIn();
    for (const char* name : {"Ada", "Bo", "Cy"}) {
        server.sendRequest(server.facebookUser(name), player, R"({"type": "zone_gate_gift", "request_id": "border"})");
    }
    game::gameGlobals().getRequestInboxManager().refreshRequests();
    settle();
    reachTheLastGate(1);
    ASSERT_EQ(states(), "paris.border");
    EXPECT_EQ(textOf("AskButton"), "Unlock Now!");
    EXPECT_TRUE(isShown("Check3"));
    screenshot("gate_friends");

    press("AskButton");
    settle();
    EXPECT_THAT(server.requestsTo(player), IsEmpty());
    EXPECT_EQ(states(), "cairo");
    // Level numbers run on from city to city: Paris ends at 5, so Cairo begins at 6.
    EXPECT_EQ(highest(CAIRO), "states/levels/cairo/6");
    EXPECT_EQ(textOf("N1/Number"), "6");
    EXPECT_EQ(server.score(player, PARIS), std::nullopt);
}

TEST_F(ZoneGateTest, AskingForHelpAtAGateLeavesOutThoseWhoHelpedOrWereAskedLately) {
    // With the server's own users removed, these four are the only friends. Ada and Bo have
    // answered and Cy is marked as asked lately, which leaves Dee as the one to receive the
    // request.
    server.removeFacebookUsers();
    const std::vector<User> friends{server.facebookUser("Ada"), server.facebookUser("Bo"), server.facebookUser("Cy"),
                                    server.facebookUser("Dee")};
    boot();
    const User player = logIn();
    for (const User& helper : {friends[0], friends[1]}) {
        server.sendRequest(helper, player, R"({"type": "zone_gate_gift", "request_id": "border"})");
    }
    game::gameGlobals().getRequestInboxManager().refreshRequests();
    settle();
    globals().getRequestManager().saveThrottleFBIDs(engine::RequestManager::Type::ZoneRequest, {friends[2].id});
    reachTheLastGate(1);
    ASSERT_EQ(states(), "paris.border");
    ASSERT_NE(textOf("AskButton"), "Unlock Now!") << "Two answers are one short of the three slots";

    press("AskButton");
    ASSERT_EQ(currentState(), "mfs");
    press("SendButton");
    settle();
    EXPECT_THAT(server.requestsTo(friends[3]), ElementsAre(HasSubstr("zone_gate_request")));
    for (const User& left : {friends[0], friends[1], friends[2]}) {
        EXPECT_THAT(server.requestsTo(left), IsEmpty()) << left.name;
    }
}

// The friends who live on a new server and have the game help as players would, a minute after they are asked.
TEST_F(ZoneGateTest, TheServersOwnFriendsWhoAreAskedForHelpOpenTheGateAMinuteLater) {
    boot();
    logIn();
    reachTheLastGate(1);
    ASSERT_EQ(states(), "paris.border");
    press("AskButton");
    ASSERT_EQ(currentState(), "mfs");
    press("SendButton");
    ASSERT_TRUE(stepUntil([&] { return currentState() == "requestSentDialog"; })) << states();
    press("OkButton");
    ASSERT_TRUE(stepUntil([&] { return states() == "paris.border"; })) << states();
    press("CloseButton");
    ASSERT_TRUE(stepUntil([&] { return states() == "paris"; })) << states();

    // The answers fall due with the clock but reach the game only through the refresh. The dialog
    // was closed before that and is opened again to show them.
    advanceClock(std::chrono::minutes(1));
    game::gameGlobals().getRequestInboxManager().refreshRequests();
    settle();
    press("LastGate");
    ASSERT_EQ(states(), "paris.border");
    EXPECT_EQ(textOf("AskButton"), "Unlock Now!") << "five of them have the game, for three places";
    press("AskButton");
    settle();
    EXPECT_EQ(states(), "cairo");
}

TEST_F(ZoneGateTest, TheLastCitysLastGateLeadsNowhere) {
    boot();
    giveTokens(50);
    progression().setCurrentCityName(CAIRO);
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/10");
    progression().setScoreForLevel("states/levels/cairo/10", 1000);
    openMap(afterWinning());
    // No city follows Cairo, so pressing the toll button leaves the player on its map, and Play
    // leads back there after a restart.
    press("PayButton");
    EXPECT_EQ(states(), "cairo");

    restart();
    press("PlayButton");
    EXPECT_EQ(states(), "cairo");
}

TEST_F(ZoneGateTest, AGateThatAMergeHasPassedCostsNothingAndLowersNothing) {
    boot();
    giveTokens(50);
    reachTheGate();
    // The dialog was opened for a player who had yet to pass the river; the merge moves Paris on
    // to level 5 underneath it. The press must close the dialog without setting Paris back to
    // level 4.
    mergeIn(R"("CityProgressionData": {"states/maps/progression/paris": "states/levels/paris/5"})");
    press("PayButton");
    EXPECT_EQ(states(), "paris");
    EXPECT_EQ(highest(PARIS), paris(5));

    // This merge also moves the player on, so the map is not refreshed and its gate still looks closed.
    reachTheLastGate(1);
    progression().setShouldMergeCurrentCity(true);
    mergeIn(R"("CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/8"},
               "LastCityPlayedName": "states/maps/progression/cairo")");
    press("PayButton");
    EXPECT_EQ(states(), "cairo");
    // Opening the border would put Cairo at level 6, but the merged level 8 is higher and stays.
    // The balance below covers both presses: a single toll of 50 would have left 0.
    EXPECT_EQ(highest(CAIRO), "states/levels/cairo/8");
    EXPECT_EQ(tokens(), 50);
}

TEST_F(ZoneGateTest, TokensBoughtForAGateThatAMergeHasPassedMeanwhileAreKept) {
    boot();
    reachTheGate();
    press("PayButton");
    ASSERT_EQ(currentState(), "tokenStoreTableView");
    mergeIn(R"("CityProgressionData": {"states/maps/progression/paris": "states/levels/paris/5"})");
    // The player starts with no tokens and buys the 50 that the toll asks for. Since the gate has
    // been passed meanwhile, neither the purchase nor the second press on the toll may spend them.
    buyWhatIsNeeded();
    ASSERT_EQ(tokens(), 50);

    press("CloseButton");
    press("PayButton");
    EXPECT_EQ(states(), "paris");
    EXPECT_EQ(tokens(), 50);
}

TEST_F(ZoneGateTest, AnOpenMapKeepsItsCityWhenAMergeChangesTheCurrentOne) {
    boot();
    giveTokens(50);
    reachTheGate();
    progression().setShouldMergeCurrentCity(true);
    mergeIn(R"("CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/7"},
               "LastCityPlayedName": "states/maps/progression/cairo")");
    ASSERT_EQ(progression().getCurrentCityName(), CAIRO);

    // The gate belongs to the map it was opened on. Paying moves Paris to level 4 and makes that
    // the last played level, while Cairo, by now the current city, keeps its merged level 7.
    press("PayButton");
    EXPECT_EQ(highest(PARIS), paris(4));
    EXPECT_EQ(highest(CAIRO), "states/levels/cairo/7");
    EXPECT_EQ(progression().getLastPlayedLevelName(), paris(4));
}

}  // namespace
