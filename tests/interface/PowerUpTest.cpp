/*
 * Uses each power-up on small known boards and checks the tiles left over, the stock, the tokens
 * and the words shown. New tiles are always an E, so a board after a smash or a swap can be
 * written down letter by letter. The usual path is to give or buy a power-up, tap its button, pick
 * cells or confirm, and wait until it is no longer active. Power-ups chosen before a level take
 * another path: they are put into the level's parameters between building and showing it. One
 * fixture opens the shipped levels instead of a made-up board.
 */
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/rendering/SpriteComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/components/utility/GroupsManagerComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/orientationManager/OrientationManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/StringUtilities.h"
#include "game/UI/powerups/SelectPowerUpButtonComponent.h"
#include "game/UI/powerups/TwitterCheckBackDialogComponent.h"
#include "game/configData/ConfigDataUtilities.h"
#include "game/configData/LevelMetaData.h"
#include "game/globals/GameGlobals.h"
#include "game/globals/ItemManager.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/levelState/LevelStateParameters.h"
#include "game/levelState/LevelStatusManagerComponent.h"
#include "game/levelState/bonusTiles/BonusTileComponent.h"
#include "game/levelState/bonusTiles/BonusTileFormationComponent.h"
#include "game/levelState/gameboard/BaseGameboardOverlayComponent.h"
#include "game/levelState/gameboard/GameboardComponent.h"
#include "game/levelState/hazards/SpreadingHazardComponent.h"
#include "game/levelState/powerUps/PowerUpManagerComponent.h"
#include "game/levelState/tiles/TileComponent.h"
#include "support/Json.h"
#include "support/LevelTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using support::Recorder;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char CHECK_BACK_DIALOG[] = "states/UI/twitter/twitterCheckBackDialog";
// Rows run from top to bottom, but cells count from the bottom left: cell (0, 0) is the T of
// TEAMS, (2, 2) the A of ECATS and (0, 4) the S of STONE.
const support::Level::Rows BOARD{"STONE", "RAINS", "ECATS", "DOGEA", "TEAMS"};
constexpr char WITH_METER[] = R"({"BonusTileFormationComponent": {"IsEnabled": true}})";

class PowerUpTest : public support::LevelTest {
protected:
    void SetUp() override {
        setConfig("levels/paris/1", R"({"TileGameModeDescription": {}})");
        // Makes the refill predictable. The boards expected in the tests rely on it, as each tile
        // that is cleared lets an E in.
        refillWith("E");
        boot();
    }

    static ItemManager& items() { return gameGlobals().getItemManager(); }
    // Sets the stock rather than adding to it: giving 1 and then 2 leaves 2.
    static void give(const std::string& name, int count = 1) {
        items().setQuantity("items/powerUps/" + name, count, "test");
    }
    // Counts temporary items too, so a power-up that is held only for the current level is not
    // overlooked.
    static unsigned stockOf(const std::string& name) {
        return items().getQuantityWithTemporaryItems("items/powerUps/" + name);
    }

    bool isPowerUpActive() { return component<PowerUpManagerComponent>().getLatestActivePowerUp() != nullptr; }

    /// Each takes three hits from words: 'c' a crate, 't' a T under sand, 'k' a caged K and 'i' an I under thick ice.
    void defineCoveredTiles() {
        defineTile('c', R"({"base": "objects/levels/tiles/crateTile"})");
        defineTile('t', R"({"base": "objects/levels/tiles/crustTile",
            "components": {"LetterTileComponent": {"LetterOverride": "T"}}})");
        defineTile('k', R"({"base": "objects/levels/tiles/trappedTile",
            "components": {"LetterTileComponent": {"LetterOverride": "K"}}})");
        defineTile('i', R"({"base": "objects/levels/tiles/letterTile",
            "components": {"LetterTileComponent": {"LetterOverride": "I"}},
            "children": {"Ice": {"base": "objects/levels/hazards/thickIce"}}})");
    }

    // Waits for the power-up to end and then checks what it must leave behind: touches taken again
    // and no description on the bar. It returns quickly if none is active, so a caller has to have
    // started one. A failed assertion ends this helper only, not the test that called it.
    void waitForPowerUp() {
        ASSERT_TRUE(stepUntil([&] { return !isPowerUpActive(); }));
        waitForIdle();
        EXPECT_TRUE(engine::TouchComponent::isInputEnabled());
        EXPECT_FALSE(find("PowerUpDescription"));
    }

    void tapButton(std::string_view name) {
        // Time passes first so that the button accepts the tap even right after another one, and
        // the two steps let the tap take effect.
        skip(600ms);
        tap(name);
        step(2);
    }

    /// A label's words, as one line.
    std::string wordsOf(const char* label) const {
        using engine::StringUtilities;
        const std::string wrapped = get<engine::SceneObject>(label).getComponent<engine::LabelComponent>()->getString();
        return StringUtilities::join(StringUtilities::split(wrapped, " \n"), " ");
    }

    /// Tweets for songbirds and lets them fly. Gives the words of the offer and of the bar.
    std::pair<std::string, std::string> tweetForSongbirds() {
        // Needs an empty stock of songbirds and a tweet that is not resting, or the button would
        // not lead to an offer with a tweet button.
        tapButton("SongbirdButton");
        EXPECT_EQ(currentState(), "purchasePowerUpDialog");
        // The offer is read before the tweet closes its dialog, and the bar's text before the
        // birds are confirmed, as neither text is there afterwards.
        const std::string offer = wordsOf("Description");
        tapButton("TweetButton");
        EXPECT_TRUE(stepUntil([&] { return isPowerUpActive(); }));
        const std::string bar = wordsOf("PowerUpDescription");
        tapButton("ConfirmPowerUp");
        waitForPowerUp();
        return {offer, bar};
    }
};

TEST_F(PowerUpTest, AHammerBoughtOfflineWithTemporaryTokensSmashesOneTile) {
    startLevel(BOARD);
    setOnline(false);
    // The hammer costs all of the 30 tokens, as the balance of zero below shows. Being temporary,
    // they can be spent while offline.
    gameGlobals().getVirtualCurrencySpendManager().setTemporaryTokenBalance(30);
    const auto moves = status().getNumberOfMovesRemaining();

    tapButton("HammerButton");
    stepSeconds(0.5f);
    EXPECT_EQ(currentState(), "purchasePowerUpDialog");
    screenshot("powerup-purchase");
    tapButton("PurchaseButton");
    EXPECT_TRUE(isShown("PowerUpDescription"));

    tapCell(2, 2);
    // Far enough into the blow for the picture, but not to its end.
    stepSeconds(0.4f);
    screenshot("powerup-hammer");
    waitForPowerUp();
    EXPECT_THAT(rows(), ElementsAre("STENE", "RAONS", "ECITS", "DOGEA", "TEAMS"));
    EXPECT_EQ(tileAt(1, 1)->getWorldPosition(), pointOf({1, 1})) << "a shaken tile ends where it began";
    EXPECT_EQ(stockOf("HammerPowerUp"), 0u);
    EXPECT_EQ(gameGlobals().getVirtualCurrencySpendManager().getTemporaryTokenBalance(), 0);
    EXPECT_EQ(status().getNumPowerUpUses("HammerPowerUp"), 1u);
    EXPECT_EQ(status().getNumberOfMovesRemaining(), moves);
    // Shows that the board takes words again, and that the smashed tile was not recorded as a word
    // of its own.
    playWord("DOG");
    EXPECT_THAT(playedWords(), ElementsAre("DOG"));
}

TEST_F(PowerUpTest, TheHammerSmashesACoveredTileWholeAndSparesTheCoversBesideIt) {
    defineCoveredTiles();
    give("HammerPowerUp", 4);
    startLevel({"ctcki", "STONE", "RAINS"});
    // Reads the picture that a tile shows at the moment, which tells how many hits its cover has
    // taken.
    const auto faceAt = [&](int x, int y) {
        const engine::SceneObject* const view = tileComponent<TileComponent>(x, y).getView();
        return view->getComponent<engine::SpriteComponent>()->membersToJson()["Texture"].asString();
    };
    const auto& groups = component<engine::GroupsManagerComponent>();

    // The hammer's one blow is all that each needs.
    const struct {
        const char* cover;
        int x;
        // The order matters: the ice is smashed while the cage beside it is still there, so that
        // the cage can be seen to survive. The cage itself goes last.
        const char* neighbour;  ///< A cover beside it, which the blow leaves whole.
    } cases[] = {{"sand", 1, nullptr}, {"crate", 0, nullptr}, {"ice", 4, "Trap"}, {"cage", 3, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cover);
        // Holding a reference keeps the tile alive after the board lets go of it, so that it can
        // still be asked whether it is in the scene.
        const stage::Ref<engine::SceneObject> smashed = tileAt(c.x, 2);
        tapButton("HammerButton");
        tapCell(c.x, 2);
        waitForPowerUp();
        EXPECT_FALSE(smashed->isInScene());
        EXPECT_EQ(letterAt(c.x, 2), 'E');
        if (c.neighbour) EXPECT_TRUE(find(c.neighbour));
    }
    // The crate at column 2 had a blow land on either side of it, at columns 1 and 3, and must
    // still show its first picture.
    EXPECT_EQ(faceAt(2, 2), "crate_3.png") << "the crate between sand and cage was not hit";
    EXPECT_EQ(find("Trap"), nullptr);
    EXPECT_TRUE(groups.copyGroup(SpreadingHazardComponent::GROUP_NAME).empty());
    EXPECT_EQ(stockOf("HammerPowerUp"), 0u);
    EXPECT_EQ(status().getNumPowerUpUses("HammerPowerUp"), 4u);
    // The star is the crate that was left alone. The other four cells of the top row were smashed
    // and refilled.
    EXPECT_THAT(rows(), ElementsAre("EE*EE", "STONE", "RAINS"));
}

// The tiles that a power-up picks make no word, so a tile that asks for a long word still asks for its whole length.
TEST_F(PowerUpTest, ATileThatTheSwapHoldsStillShowsTheLengthOfWordThatItNeeds) {
    defineTile('l', R"({"base": "objects/levels/tiles/minimumLengthTile5",
        "components": {"LetterTileComponent": {"LetterOverride": "L"}}})");
    give("SwapTilesPowerUp");
    startLevel({"STONE", "RAINS", "ECATS", "DOGEA", "lEAMS"});
    // Looks the label up anew at each call, so the same check serves before, during and after the
    // swap.
    const auto needed = [&] {
        return get<engine::SceneObject>("Needed").getComponent<engine::LabelComponent>()->getString();
    };
    ASSERT_EQ(needed(), "5");

    tapButton("SwapButton");
    // The tile is now held as the first of the two to swap. Were it counted as a letter of a word,
    // the number would drop to 4.
    tapCell(0, 0);
    stepSeconds(0.3f);
    screenshot("powerup-swap-holds-a-minimum-length-tile");
    EXPECT_EQ(needed(), "5");
    EXPECT_EQ(get("Progress").getChildren().size(), 0u) << "no piece of its outline is filled";

    tapCell(4, 4);
    waitForPowerUp();
    // The L has changed places with the E at the end of STONE, and its number went along with it.
    EXPECT_EQ(rows().front(), "STONL");
    EXPECT_EQ(needed(), "5");
    press(4, 4);
    // Two tiles are now joined, the L and the N beside it, so three more letters are needed: 5 - 2
    // = 3.
    sweep({{3, 4}});
    EXPECT_EQ(needed(), "3") << "a word still counts";
    release();
}

TEST_F(PowerUpTest, ASwapCanBeCancelledForFreeOrTradesTwoTiles) {
    give("SwapTilesPowerUp");
    startLevel(BOARD);
    tapButton("SwapButton");
    tapCell(0, 0);
    screenshot("powerup-swap");
    // Cancelling comes after the first tile was picked, the latest moment at which the swap can
    // still be dropped, and the stock must remain at 1.
    tapButton("CancelPowerUp");
    waitForPowerUp();
    EXPECT_EQ(stockOf("SwapTilesPowerUp"), 1u);

    tapButton("SwapButton");
    // Trades the C at (1, 2) with the S at (0, 4). The two are not neighbours, which the swap does
    // not ask for.
    tapCell(1, 2);
    tapCell(0, 4);
    waitForPowerUp();
    EXPECT_THAT(rows(), ElementsAre("CTONE", "RAINS", "ESATS", "DOGEA", "TEAMS"));
    EXPECT_EQ(stockOf("SwapTilesPowerUp"), 0u);
    stepSeconds(1.0f);
    screenshot("powerup-swapped");
    // The S that was swapped in is the first letter of this word, so the tile also plays as what
    // it shows.
    playPath({{1, 2}, {2, 2}, {3, 2}});
    EXPECT_THAT(playedWords(), ElementsAre("SAT"));
}

TEST_F(PowerUpTest, InspirationShowsAWordButNeverChargesForTheSameOneTwice) {
    give("InspirationPowerUp", 2);
    // FOX is the one word among the Qs, so the hint has nothing else to choose, and a second one
    // must come to the same word.
    startLevel({"QQQQ", "FOXQ", "QQQQ"});
    tapButton("InspirationButton");
    screenshot("powerup-confirm");
    tapButton("ConfirmPowerUp");
    waitForPowerUp();
    EXPECT_EQ(component<PowerUpManagerComponent>().getPreviousInspirationWord().text, "fox");
    ASSERT_TRUE(board().getOverlay(BaseGameboardOverlayComponent::OVERLAY_NAME));
    stepSeconds(1.0f);
    screenshot("powerup-inspiration");

    tapButton("InspirationButton");
    tapButton("ConfirmPowerUp");
    EXPECT_THAT(get<engine::SceneObject>("PowerUpDescription").getComponent<engine::LabelComponent>()->getString(),
                testing::HasSubstr("already"));
    // Two were given and the first hint used one. The second hint only says that the word was
    // already shown, and takes nothing.
    EXPECT_EQ(stockOf("InspirationPowerUp"), 1u);
}

TEST_F(PowerUpTest, ATweetSendsSongbirdsIntoTheMeterAndThenHasToRest) {
    startLevel(BOARD, WITH_METER);
    const auto& meter = component<BonusTileFormationComponent>();
    const unsigned toGo = meter.getTilesToClearUntilNextBonusTile();

    tapButton("SongbirdButton");
    tapButton("TweetButton");
    // The tweet has to be answered before the power-up starts, which takes a number of steps that
    // is not fixed.
    ASSERT_TRUE(stepUntil([&] { return isPowerUpActive(); }));
    tapButton("ConfirmPowerUp");
    stepSeconds(0.5f);
    screenshot("powerup-songbirds");
    waitForPowerUp();
    // Each power-up is worth three units of the meter, and no word was played that could have
    // added to them.
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), toGo - 3);

    tapButton("SongbirdButton");
    stepSeconds(0.5f);
    screenshot("powerup-resting");
    // The first tweet was just now, so the second offer comes without a button to tweet again.
    EXPECT_FALSE(isShown("TweetButton"));
}

TEST_F(PowerUpTest, TheSongbirdsWordsSayHowMuchOfTheMeterItsBirdsFill) {
    startLevel(BOARD, WITH_METER);
    const auto& meter = component<BonusTileFormationComponent>();
    const unsigned toGo = meter.getTilesToClearUntilNextBonusTile();

    const auto [offer, bar] = tweetForSongbirds();

    const unsigned filled = toGo - meter.getTilesToClearUntilNextBonusTile();
    // A meter that ran full could have cut the grant short, and the difference would then not be
    // what the words promise.
    ASSERT_GT(meter.getTilesToClearUntilNextBonusTile(), 0u) << "the meter is not full";
    // The number is taken from what the meter really gained and looked for in both texts, so words
    // and effect cannot drift apart.
    for (const std::string& words : {offer, bar}) EXPECT_THAT(words, HasSubstr(std::to_string(filled) + " units"));
}

// A meter one unit short of full takes one, and the rest of the grant is gone, as the words warn.
TEST_F(PowerUpTest, SongbirdsFillANearlyFullMeterAndTheirWordsSayThatTheyAddUpToThreeUnits) {
    startLevel(BOARD, R"({"BonusTileFormationComponent": {"IsEnabled": true, "TilesToClearUntilNextBonusTile": 1}})");
    const auto& meter = component<BonusTileFormationComponent>();
    // The last check below counts on a tile that costs ten units.
    ASSERT_EQ(meter.getTilesToClearToEarnBonusTile(), 10u);

    const auto [offer, bar] = tweetForSongbirds();

    // The count stops at zero when three units arrive for the one still open.
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 0u);
    EXPECT_EQ(offer, "Tell the world about your trip, and songbirds will fill your bonus meter by up to 3 units.");
    EXPECT_EQ(bar, "Songbirds fly in and fill your bonus meter by up to 3 units.");
    playWord("DOG");
    // The word turns the full meter into a tile and starts a new round of ten, of which its own
    // three letters are already paid: 10 - 3 = 7.
    EXPECT_EQ(meter.getTilesToClearUntilNextBonusTile(), 7u)
        << "the next word makes the tile, and its own 3 carry over";
}

TEST_F(PowerUpTest, TheCheckBackDialogSaysWhenToComeBackOrThatTheDeviceIsOffline) {
    const auto show = [&](bool online) {
        setOnline(online);
        auto texts = std::make_shared<TwitterCheckBackDialogParameters>();
        // Texts are given the way a dialog's data would give them. The part in brackets is
        // replaced by the value it names, here 4 hours. No title is given for the online case, so
        // the dialog's own is expected there.
        texts->assignSerializedMembers(support::parseJson(R"({"OfflineCheck": true,
            "DialogDescription": "Come back in [TwitterManager::getPowerUpCooldownTotalText].",
            "OfflineDialogTitle": "Offline", "OfflineDialogDescription": "Connect to tweet."})"));
        auto dialog = engine::globals().getSceneFactory().createSceneState(CHECK_BACK_DIALOG);
        // The parameters have to be attached before the state is pushed, as the dialog fills in
        // its texts when it opens.
        dialog->setSceneStateParameters(texts);
        engine::globals().getStateManager().pushState(dialog);
        waitForState("twitterCheckBackDialog");
        const auto textOf = [&](const char* path) {
            return get<engine::SceneObject>(path).getComponent<engine::LabelComponent>()->getString();
        };
        return std::pair(textOf("Title"), textOf("Message"));
    };

    // Wrapping ends each line with a space.
    using Texts = std::pair<std::string, std::string>;
    EXPECT_EQ(show(true), Texts("Resting", "Come back in 4 hours. "));
    screenshot("twitter-check-back");
    tapButton("OkButton");
    EXPECT_EQ(show(false), Texts("Offline", "Connect to tweet. "));
}

TEST_F(PowerUpTest, SongbirdsThatTheEndCouldNotWaitForStopTheGame) {
    // Replaces the power-up's object with one that has only its main component, and so none for
    // groups.
    setContent("objects/levels/powerUps/TwitterPowerUp",
               R"({"components": {"TwitterPowerUpComponent": {"PowerUp": "TwitterPowerUp"}}})");
    give("TwitterPowerUp");
    startLevel(BOARD, WITH_METER);
    tapButton("SongbirdButton");
    // The statement runs in a child process that is expected to end with this message. The test's
    // own process carries on untouched.
    EXPECT_DEATH(tapButton("ConfirmPowerUp"), "Must have a GroupsComponent");
}

/// The shipped levels, as the start card opens them.
class ShippedLevelsTest : public support::LevelTest {
protected:
    void SetUp() override { boot(); }

    static ItemManager& items() { return gameGlobals().getItemManager(); }

    static std::vector<std::string> shippedLevels() {
        std::vector<std::string> levels;
        for (int number = 1; number <= 30; ++number) {
            // Numbers run on from city to city, ten to each: level 10 is paris/10, and level 11 is
            // cairo/11.
            const char* const city = number <= 10 ? "paris" : number <= 20 ? "cairo" : "kyoto";
            levels.push_back("states/levels/" + std::string(city) + "/" + std::to_string(number));
        }
        return levels;
    }
};

/// The parameter is the quarter turns at which the device is held as the level opens.
class PregamePowerUpTest : public PowerUpTest, public testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Held, PregamePowerUpTest, testing::Values(0, 1));

TEST_P(PregamePowerUpTest, CompanionsAndALineBlasterChosenBeforehandLeaveAFullIdleBoard) {
    // Two companions, with the name of a friend for each. Using one must also take away one name,
    // the last, so that ada is left.
    give("TravelCompanionsPowerUp", 2);
    give("VerticalLineBonusTilePowerUp");
    items().setItemExtraData("items/powerUps/TravelCompanionsPowerUp", {"ada", "bob"});
    const auto chosen = std::make_shared<LevelStartStateParameters>();
    chosen->addPowerUp("objects/levels/powerUps/TravelCompanionsPowerUp");
    chosen->addPowerUp("objects/levels/powerUps/VerticalLineBonusTilePowerUp");
    buildLevel(describeLevel(BOARD));
    // The choice and the turn both come before the level is shown, since these power-ups run as it
    // opens and not at a tap.
    root().getSceneState()->setSceneStateParameters(chosen);
    turn(GetParam());
    step(2);
    showLevel();

    ASSERT_TRUE(stepUntil([&] { return find("Boat"); }));
    stepSeconds(2.4f);
    screenshot("powerup-companions-" + std::to_string(GetParam()));
    // The rotation is compared two parents above the boat, with the angle that the screen has been
    // turned by, so one check serves both parameters.
    EXPECT_FLOAT_EQ(find("Boat")->getParent()->getParent()->getRotation(),
                    engine::globals().getOrientationManager().getScreenRotationAngle())
        << "the boat sails upright";
    // Touches are still refused while the companions are at work. Waiting for the power-up then
    // checks that they are taken again.
    EXPECT_FALSE(engine::TouchComponent::isInputEnabled());
    waitForPowerUp();

    const auto tiles = board().getInteractableTileObjects();
    // All 25 cells of the five by five board must be filled again. Exactly one tile is the bonus
    // tile, and four were cleared by the companions.
    EXPECT_EQ(tiles.size(), 25u);
    EXPECT_EQ(
        std::ranges::count_if(tiles, [](auto* tile) { return tile->template getComponent<BonusTileComponent>(); }), 1);
    EXPECT_EQ(status().getNumberOfTilesCleared(), 4u);
    EXPECT_THAT(items().getItemExtraData("items/powerUps/TravelCompanionsPowerUp"), ElementsAre("ada"));
}

// On a board taller than the camera's window, the window that the level opens on is not the one that the player
// plays in: a golf level pans from its goal up to its token. The Line Blaster lands where the player can see it.
TEST_F(ShippedLevelsTest, ALineBlasterChosenOnTheStartCardLandsInThePlayersWindow) {
    constexpr char POWER_UP[] = "VerticalLineBonusTilePowerUp";
    const auto isBlaster = [](const engine::SceneObject* tile) {
        return tile->getFileName() == "objects/levels/tiles/bonusTileVerticalLine";
    };
    int checked = 0;
    for (const std::string& level : shippedLevels()) {
        // Levels that do not allow the power-up are passed over. The count at the end keeps this
        // from passing over all of them unnoticed.
        if (ConfigDataUtilities::getLevelMetaData(level).isPowerUpDisabled(POWER_UP)) continue;
        SCOPED_TRACE(level);
        // The stock is set again for every level, as each one uses it up.
        items().setQuantity(std::string("items/powerUps/") + POWER_UP, 1, "test");
        const auto chosen = std::make_shared<LevelStartStateParameters>();
        chosen->addPowerUp(std::string("objects/levels/powerUps/") + POWER_UP);
        startLevelFile(level, chosen);
        ASSERT_TRUE(
            stepUntil([&] { return component<PowerUpManagerComponent>().getLatestActivePowerUp() == nullptr; }));
        waitForBoard();
        // Only tiles that the player can reach at the moment are counted, so a blaster outside the
        // window would give zero.
        EXPECT_EQ(std::ranges::count_if(board().getInteractableTileObjects(), isBlaster), 1);
        if (level.ends_with("cairo/16")) {
            stepSeconds(1);
            screenshot("line_blaster_on_a_tall_golf_board");
        }
        ++checked;
    }
    EXPECT_EQ(checked, 20) << "Cairo and Kyoto sell it, Paris does not";
}

TEST_F(PowerUpTest, CompanionsClearEveryTileTheyHitWhateverCoversIt) {
    defineCoveredTiles();
    give("TravelCompanionsPowerUp");
    const auto chosen = std::make_shared<LevelStartStateParameters>();
    chosen->addPowerUp("objects/levels/powerUps/TravelCompanionsPowerUp");
    // As many letter tiles as there are lifesavers, so that every one of them is hit.
    buildLevel(describeLevel({"tk", "iS"}));
    root().getSceneState()->setSceneStateParameters(chosen);
    showLevel();
    waitForPowerUp();

    EXPECT_THAT(rows(), ElementsAre("EE", "EE"));
    EXPECT_EQ(find("Trap"), nullptr);
    EXPECT_TRUE(component<engine::GroupsManagerComponent>().copyGroup(SpreadingHazardComponent::GROUP_NAME).empty());
    EXPECT_EQ(status().getNumberOfTilesCleared(), 4u);
}

TEST_F(PowerUpTest, TheStoreOpensUprightOverATurnedLevelAndSells) {
    startLevel(BOARD);
    turnDevice(Direction::Left);
    // Opens the store through a spend of 1000 tokens instead of a button. The next assertion makes
    // sure that it did open.
    gameGlobals().getVirtualCurrencySpendManager().trySpendCurrency(1000, "powerup", "hammer", {}, true, false);
    stepSeconds(1.0f);
    ASSERT_EQ(currentState(), "tokenStoreTableView");
    screenshot("turned-store");
    EXPECT_FLOAT_EQ(get("Card").getRotation(), 90.0f);

    tap("Packages/Price");
    stepSeconds(1.0f);
    // Buying a package closes the store and uncovers the level.
    EXPECT_EQ(currentState(), "1");
}

TEST_F(PowerUpTest, TheBarsPowerUpsAndTheirDialogWorkWithTheDeviceTurned) {
    // The hammer is left out, as it is bought through the dialog below while the device is turned.
    for (const char* name : {"SwapTilesPowerUp", "InspirationPowerUp", "TwitterPowerUp"}) give(name);
    startLevel(BOARD, WITH_METER);
    tilt(Direction::Left);

    tapButton("HammerButton");
    stepSeconds(0.6f);
    screenshot("turned-purchase");
    tapButton("PurchaseButton");
    ASSERT_TRUE(stepUntil([&] { return isPowerUpActive(); }));
    stepSeconds(0.3f);
    screenshot("turned-description");
    EXPECT_FALSE(isShown("PowerUpDescription")) << "the bar's text would run up the screen";
    EXPECT_TRUE(isShown("SidewaysDescription"));
    EXPECT_FLOAT_EQ(get("SidewaysText").getRotation(), 90.0f);
    EXPECT_EQ(get<engine::SceneObject>("SidewaysTitle").getComponent<engine::LabelComponent>()->getString(), "Hammer");
    tapCell(2, 2);
    stepSeconds(0.3f);
    screenshot("turned-hammer");
    waitForPowerUp();
    // Tiles now fall to the left: with the A gone, T and S each move over by one, and the new E
    // comes in at the right.
    EXPECT_EQ(rows()[2], "ECTSE");

    tapButton("SwapButton");
    tapCell(0, 0);
    tapCell(0, 1);
    waitForPowerUp();
    // The T in the corner has changed places with the D above it.
    EXPECT_EQ(letterAt(0, 0), 'D');

    // These two need no cell, only a confirmation, so they share the same steps.
    for (const std::string button : {"InspirationButton", "SongbirdButton"}) {
        tapButton(button);
        tapButton("ConfirmPowerUp");
        stepSeconds(0.6f);
        screenshot("turned-" + button);
        waitForPowerUp();
    }
    EXPECT_EQ(stockOf("InspirationPowerUp") + stockOf("TwitterPowerUp"), 0u);

    // The one swap was used above, so this tap leads to the offer to buy, and closing it must
    // return to the bare level.
    tapButton("SwapButton");
    tapButton("CloseButton");
    stepSeconds(0.3f);
    EXPECT_EQ(states(), "1");
}

TEST_F(PowerUpTest, ALevelThatForbidsAPowerUpLocksItsButton) {
    setConfig("levels/paris/2", R"({"TileGameModeDescription": {"DisabledPowerUps": ["HammerPowerUp"]}})");
    give("HammerPowerUp");
    buildLevel(describeLevel(BOARD), "states/levels/paris/2");
    showLevel();
    stepSeconds(6.0f);
    tapButton("HammerButton");
    // The hammer is in stock, so it is the lock that keeps it from starting, not an empty supply.
    EXPECT_FALSE(isPowerUpActive());
    // The next button still answers, which shows that the lock holds for the hammer alone and that
    // the bar was ready for taps.
    tapButton("SwapButton");
    EXPECT_EQ(currentState(), "purchasePowerUpDialog");
}

TEST_F(PowerUpTest, OnlyGainingStockSelectsAStartButtonAndOnlyOnce) {
    pushScene(
        R"({"children": {"Button": {"base": "objects/UI/powerUps/selectLineBlasterButton", "position": [300, 500]}}})");
    const auto& button = *get<engine::SceneObject>("Button").getComponent<SelectPowerUpButtonComponent>();
    Recorder selected(button.getSelectedSignal());

    // Sends the item's signals although its quantity has not changed, which must not select the
    // button.
    items().invokeItemSignals("items/powerUps/VerticalLineBonusTilePowerUp");
    EXPECT_FALSE(button.isSelected());
    give("VerticalLineBonusTilePowerUp", 1);
    // A second gain finds the button selected already, so the recorder must still hold a single
    // call.
    give("VerticalLineBonusTilePowerUp", 2);
    EXPECT_THAT(selected.calls(), ElementsAre("objects/levels/powerUps/VerticalLineBonusTilePowerUp"));
    // A tap takes the selection back, so the player is not bound to what the purchase chose.
    tapButton("Button");
    EXPECT_FALSE(button.isSelected());
}

}  // namespace
}  // namespace game
