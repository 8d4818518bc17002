#include "engine/components/ui/scroll/ScrollViewComponent.h"
#include "engine/globals/ExperimentNames.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/assetManager/AssetManager.h"
#include "engine/globals/requestManager/RequestManager.h"
#include "engine/scenesCore/SceneState.h"
#include "game/globals/RequestInboxManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/mapState/LevelNodeImageUIComponent.h"
#include "game/mapState/LevelStartDialogStateParameters.h"
#include "game/mapState/ZoneGateNodeComponent.h"
#include "screens/MapTest.h"
#include "support/Stage.h"

namespace {

using engine::globals;
using support::IsNear;
using support::User;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

const stage::Node* findText(const stage::Node& node, std::string_view start) {
    const auto* const label = dynamic_cast<const stage::Label*>(&node);
    if (label && label->getString().starts_with(start)) return label;
    for (const auto& child : node.getChildren()) {
        if (const stage::Node* const found = findText(*child, start)) return found;
    }
    return nullptr;
}

/// Two cities on one small map of the shipped prefabs: levels 1 to 3, a gate, 4, 5 and a last gate; then 6 to 10.
class ProgressionMapTest : public support::MapTest {
protected:
    ProgressionMapTest() {
        setConfig("cityMapData", R"({"CityMapData": {
            "CityProgressionOrder": ["states/maps/progression/paris", "states/maps/progression/cairo"],
            "CityStartIndex": [1, 6], "CityFullName": {"paris": "Paris", "cairo": "Cairo"}}})");
        setConfig("tokenCosts/unlockZoneGateCost", R"({"SerializedInt": {"Value": 50}})");
        for (int number = 1; number <= 10; ++number) {
            const std::string level = (number <= 5 ? "levels/paris/" : "levels/cairo/") + std::to_string(number);
            setContent("states/" + level, "{}");
            setConfig(level, R"({"TileGameModeDescription": {"NumberOfTilesToClear": 8}})");
        }
        for (const char* city : {PARIS, CAIRO}) setContent(city, MAP);
    }

    static constexpr char MAP[] = R"({
        "components": {"ProgressionMapComponent": {"FirstLevel": "N1", "ScrollView": "View", "PlayerIconNode": "Icons"}},
        "children": {"View": {
            "components": {"ScrollViewComponent": {"Content": "Land", "ContentSize": [640, 3000], "ViewSize": [640, 1136],
                                                   "Direction": 1, "Bounce": false}},
            "children": {"Land": {"children": {
                "Icons": {"zorder": 1},
                "N1": {"base": "objects/maps/progression/levelNode", "position": [100, 200],
                       "components": {"LevelNodeComponent": {"Next": "N2"}}},
                "N2": {"base": "objects/maps/progression/levelNode", "position": [500, 400],
                       "components": {"LevelNodeComponent": {"Next": "N3"}}},
                "N3": {"base": "objects/maps/progression/levelNode", "position": [100, 700],
                       "components": {"LevelNodeComponent": {"Next": "Gate"}}},
                "Gate": {"enableChildInheritance": true,
                    "base": "objects/maps/progression/zoneGate", "position": [320, 900],
                         "components": {"ZoneGateNodeComponent": {"Next": "N4", "ZoneGateID": "river", "StarsRequired": 6,
                                                                  "DynamicStarRequirementThreshold": 7}}},
                "N4": {"base": "objects/maps/progression/levelNode", "position": [500, 1100],
                       "components": {"LevelNodeComponent": {"Next": "N5"}}},
                "N5": {"base": "objects/maps/progression/levelNode", "position": [100, 1300],
                       "components": {"LevelNodeComponent": {"Next": "LastGate"}}},
                "LastGate": {"enableChildInheritance": true,
                    "base": "objects/maps/progression/zoneGate", "position": [320, 1500],
                             "components": {"ZoneGateNodeComponent": {"ZoneGateID": "border", "StarsRequired": 12}}}}}}}}})";

    std::vector<std::string> enabledNodes() const {
        std::vector<std::string> enabled;
        for (const char* name : {"N1", "N2", "N3", "Gate", "N4", "N5", "LastGate"}) {
            if (get<engine::SceneObject>(name).getComponentDynamic<game::LinkedNodeComponent>()->isEnabled()) {
                enabled.push_back(name);
            }
        }
        return enabled;
    }

    bool isMarkerAt(std::string_view node) const {
        return testing::Matches(IsNear(get(node).getPosition()))(get("Icons").getChildren().front()->getPosition());
    }

    static std::string highest(const char* city) { return progression().getHighestUnlockedLevelName(city); }

    /// With four stars, and its dialog open.
    void reachTheGate() {
        win(1, 2, 1);
        win(3, 3, 2);
        openMap(afterWinning());
    }

    void reachTheLastGate(unsigned starsEach) {
        win(1, 5, starsEach);
        progression().setHighestUnlockedLevelName(PARIS, paris(5));
        openMap(afterWinning());
    }

    void buyWhatIsNeeded() {
        const stage::Node* const tag =
            findText(*globals().getStateManager().getCurrentSceneState()->getRoot(), "You Need");
        ASSERT_TRUE(tag);
        tap(tag->getParent()->convertToWorldSpace(tag->getPosition()));
        settle();
        waitForRest();
    }

    void giveTokens(int amount) {
        payments().grantTokenAmount(amount, "test");
        settle();
    }

    void bootWithNewContentReady() {
        setResource("patcher.toc", "timestamp\t100\n");
        server.setVariant(engine::experiments::CONTENT_DORVENT, 2);
        server.setVariant(engine::experiments::CONTENT_UPDATE_DIALOG, 2);
        boot();
        server.publishPatch(200, {{"patch_version.txt", "v2"}});
        restart();
        ASSERT_TRUE(stepUntil([] { return globals().getAssetManager().shouldDisplayContentUpdateDialog(); }));
    }
};

TEST_F(ProgressionMapTest, WinningTheFirstLevelLeadsStraightToTheSecond) {
    boot();
    press("PlayButton");
    ASSERT_EQ(states(), "paris");
    EXPECT_THAT(enabledNodes(), ElementsAre("N1"));
    EXPECT_TRUE(isMarkerAt("N1"));
    EXPECT_FALSE(isShown("N1/NoStar1"));
    press("N2");
    EXPECT_EQ(states(), "paris");

    win(1, 1, 2);
    openMap(afterWinning());

    EXPECT_EQ(highest(PARIS), "states/levels/paris/2");
    EXPECT_TRUE(isMarkerAt("N2"));
    EXPECT_EQ(states(), "paris.levelStartDialog_2");
    EXPECT_EQ(textOf("Title"), "Level 2");
    EXPECT_THAT(textOf("Goal"), HasSubstr("8"));
    EXPECT_TRUE(isShown("N1/Star2") && isShown("N1/NoStar3") && !isShown("N1/Star3"));
    EXPECT_THAT(eventsWith("level_objective_screen"), ElementsAre(HasSubstr("mastery_star_0")));
}

TEST_F(ProgressionMapTest, TheMapOpensOnTheNewestLevelOrOnTheOneJustReplayed) {
    boot();
    win(1, 4, 1);
    progression().setHighestUnlockedLevelName(PARIS, paris(5));
    openMap();
    EXPECT_NEAR(centerOf("N5").y, 1136 * 0.4f, 1.0f);
    EXPECT_TRUE(isShown("Gate/Open") && !isShown("Gate/Closed"));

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

    press("N1");
    EXPECT_EQ(states(), "paris.outOfEnergyDialog");
    EXPECT_EQ(progression().getLastPlayedLevelName(), paris(1));
    press("CloseButton");

    items().setQuantity(LIVES, 1, "");
    press("N2");
    EXPECT_EQ(states(), "paris.levelStartDialog_2");
}

TEST_F(ProgressionMapTest, PayingAtTheGateThroughTheStoreOpensItForGood) {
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

    EXPECT_EQ(tokens(), 70);
    EXPECT_EQ(states(), "paris.levelStartDialog_4");
    EXPECT_THAT(eventsWith("pay_unlock"), SizeIs(1));

    restart();
    openMap();
    EXPECT_THAT(enabledNodes(), ElementsAre("N1", "N2", "N3", "Gate", "N4"));
    press("Gate");
    EXPECT_EQ(states(), "paris");
}

TEST_F(ProgressionMapTest, EnoughStarsOpenTheGateAndCloseTheOtherWays) {
    boot();
    giveTokens(50);
    win(1, 3, 2);
    openMap(afterWinning());
    EXPECT_FALSE(find("CollectButton"));
    press("PayButton");
    EXPECT_EQ(states(), "paris.river");

    press("UnlockButton");
    EXPECT_EQ(states(), "paris.levelStartDialog_4");
    EXPECT_EQ(tokens(), 50);
}

TEST_F(ProgressionMapTest, TheExperimentFitsAGateToThePlayerOnce) {
    server.setVariant(engine::experiments::ZONE_GATE, 2);
    boot();
    restart();
    win(1, 3, 1);
    openMap(afterWinning());
    EXPECT_EQ(textOf("StarCount"), "3/5");

    win(1, 3, 3);
    openMap();
    auto& gate = componentOf<game::ZoneGateNodeComponent>("Gate");
    EXPECT_EQ(gate.getStarsRequired(), 5);
    progression().setZoneGateStarRequirement("river", 0);
    EXPECT_EQ(gate.getStarsRequired(), 8);
    EXPECT_EQ(componentOf<game::ZoneGateNodeComponent>("LastGate").getStarsRequired(), 12);
}

TEST_F(ProgressionMapTest, ThreeFriendsOpenTheLastGateIntoTheNextCity) {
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
    EXPECT_EQ(highest(CAIRO), "states/levels/cairo/6");
    EXPECT_EQ(textOf("N1/Number"), "6");
    EXPECT_EQ(server.score(player, PARIS), std::nullopt);
}

TEST_F(ProgressionMapTest, AskingForHelpAtAGateLeavesOutThoseWhoHelpedOrWereAskedLately) {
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

TEST_F(ProgressionMapTest, TheLastCitysLastGateLeadsNowhere) {
    boot();
    giveTokens(50);
    progression().setCurrentCityName(CAIRO);
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/10");
    progression().setScoreForLevel("states/levels/cairo/10", 1000);
    openMap(afterWinning());
    press("PayButton");
    EXPECT_EQ(states(), "cairo");

    restart();
    press("PlayButton");
    EXPECT_EQ(states(), "cairo");
}

TEST_F(ProgressionMapTest, AGateThatAMergeHasPassedCostsNothingAndLowersNothing) {
    boot();
    giveTokens(50);
    reachTheGate();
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
    EXPECT_EQ(highest(CAIRO), "states/levels/cairo/8");
    EXPECT_EQ(tokens(), 50);
}

TEST_F(ProgressionMapTest, TokensBoughtForAGateThatAMergeHasPassedMeanwhileAreKept) {
    boot();
    reachTheGate();
    press("PayButton");
    ASSERT_EQ(currentState(), "tokenStoreTableView");
    mergeIn(R"("CityProgressionData": {"states/maps/progression/paris": "states/levels/paris/5"})");
    buyWhatIsNeeded();
    ASSERT_EQ(tokens(), 50);

    press("CloseButton");
    press("PayButton");
    EXPECT_EQ(states(), "paris");
    EXPECT_EQ(tokens(), 50);
}

TEST_F(ProgressionMapTest, AnOpenMapKeepsItsCityWhenAMergeChangesTheCurrentOne) {
    boot();
    giveTokens(50);
    reachTheGate();
    progression().setShouldMergeCurrentCity(true);
    mergeIn(R"("CityProgressionData": {"states/maps/progression/cairo": "states/levels/cairo/7"},
               "LastCityPlayedName": "states/maps/progression/cairo")");
    ASSERT_EQ(progression().getCurrentCityName(), CAIRO);

    press("PayButton");
    EXPECT_EQ(highest(PARIS), paris(4));
    EXPECT_EQ(highest(CAIRO), "states/levels/cairo/7");
    EXPECT_EQ(progression().getLastPlayedLevelName(), paris(4));
}

TEST_F(ProgressionMapTest, ALockedCityHasNoMarkerAndSurvivesALoginAndAReset) {
    boot();
    progression().setCurrentCityName(CAIRO);
    openMap();
    logIn();
    globals().getStateManager().getCurrentSceneState()->getRoot()->sendMessage("ResetForPool");

    EXPECT_THAT(enabledNodes(), IsEmpty());
    EXPECT_THAT(get("Icons").getChildren(), IsEmpty());
    EXPECT_EQ(highest(CAIRO), "");
}

TEST_F(ProgressionMapTest, ConnectingPaysTheIncentiveAndPutsFriendsOnTheMap) {
    setConfig("facebookIncentive/fbIncentiveLevelGateData", R"({"SerializedInt": {"Value": 1}})");
    setConfig("facebookIncentive/fbIncentiveTokenGrantData", R"({"SerializedInt": {"Value": 25}})");
    server.removeFacebookUsers();
    server.setScore(server.facebookUser("Bo"), PARIS, 2);
    boot();
    press("LongConnectButton");
    settle();
    ASSERT_EQ(currentState(), "fbConnectSuccess");
    EXPECT_THAT(textOf("Message"), HasSubstr("in your purse"));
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
    openMap();
    settle();
    EXPECT_TRUE(isShown("N3/Friend"));
    EXPECT_FALSE(isShown("N2/Friend"));
}

TEST_F(ProgressionMapTest, TheMarkerWaitsForTheRatingPromptWhichComesOnlySoOften) {
    setConfig("rateMe/rateMeData", R"({"RateMeData": {"MinAppVersion": "0.1", "MinLevelForFirstDisplay": 2,
                                       "MinLevelsBetweenDisplay": 2, "MaxPopupDisplayCount": 2}})");
    setContent("objects/UI/rateMe/rateMeDialog", R"({"base": "objects/UI/common/closableDialog"})");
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
    progression().setHighestUnlockedLevelName(PARIS, paris(4));
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.rateMeDialog");

    progression().setCurrentCityName(CAIRO);
    progression().setHighestUnlockedLevelName(CAIRO, "states/levels/cairo/7");
    progression().setScoreForLevel("states/levels/cairo/7", 1000);
    openMap(afterWinning());
    EXPECT_EQ(states(), "cairo.levelStartDialog_8");
}

TEST_F(ProgressionMapTest, GiftsForFriendsAreOfferedOnceADayAndNeverOnTheWayToTheNextLevel) {
    setConfig("gifting/giftingThrottle", R"({"GiftingThrottle": {"SurfacingTimesPerDay": 1}})");
    boot();
    logIn();
    win(1, 1, 1);
    openMap(afterWinning());
    EXPECT_EQ(states(), "paris.levelStartDialog_2");

    openMap();
    EXPECT_EQ(states(), "paris.giftingDialog");
    openMap();
    EXPECT_EQ(states(), "paris");
}

TEST_F(ProgressionMapTest, NewContentIsOfferedBeforeTheNextLevelWhichOpensIfItIsDeclined) {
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

    openMap(Arrival(false, true));
    press("OkButton");
    EXPECT_EQ(states(), "landingPageState");
}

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
