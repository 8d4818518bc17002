/*
 * Plays the token store and the starter pack dialog on a running game by touch, with the purchase
 * dialog, the server and the network set to answer as each test needs. The store is opened either
 * from the top bar or by a spend that the balance cannot cover; the tests then read the table's
 * rows, tap a price and check the stack of open states, the balance and the logged events. The
 * answer to a purchase has to be chosen before the press that starts it. The starter pack tests
 * reuse the same helpers for a bundle of tokens and an item, where the main rule is that a paid
 * pack arrives exactly once, however late the purchase finishes.
 */
#include "engine/globals/ExperimentNames.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/purchases/BundledItem.h"
#include "screens/ScreenTest.h"
#include "support/Json.h"
#include "support/Recorder.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class StoreTest : public support::ScreenTest {
protected:
    void openStore() {
        showTopBar();
        press("StoreButton");
    }

    /// Tries to pay from a dialog of its own, which leads to the store.
    void tryToSpend(int amount) {
        // The store opens above this dialog, and both have to go once the spend is paid, which is
        // why the tests then expect "map" again.
        open("objects/UI/common/closableDialog");
        // The recorder counts the answers to the spend, so a spend that was paid twice would show
        // as a count of 2.
        gameGlobals().getVirtualCurrencySpendManager().trySpendCurrency(amount, "gate", "paris", spent.delegate(), true,
                                                                        true);
        waitForRest();
    }

    /// Lets a purchase go through that the store has held back with warnings.
    void releaseHeldPurchase() {
        // The answer has to change before the sync, because the sync is what picks the held
        // purchase up again.
        answerDialog("purchase", "accept");
        payments().syncBalanceAndInventory();
        waitForRest();
    }

    /// Leaves the economy between two accounts.
    void stallEconomy() {
        // The held request keeps the restart from finishing until server.heal(), so callers heal
        // once they have checked. A failed ASSERT here leaves only this helper, not the test that
        // called it.
        server.fail("/economy", support::Fault::Held);
        payments().restartWithNewAccount("7", "token", "7", "other", {});
        ASSERT_FALSE(payments().hasStarted());
    }

    support::Recorder<bool> spent;
};

TEST_F(StoreTest, BuyingAPackageClosesTheStoreAndShowsTheNewBalance) {
    boot();
    openStore();
    EXPECT_THAT(column("Packages", "Amount"), ElementsAre("10", "50", "100", "250", "500"));
    EXPECT_THAT(column("Packages", "Tag"), ElementsAre("", "", "Most Popular", "", "Best Value"));
    // Rows count from 0, so row 1 is the package of 50, and buying it takes a new player's balance
    // from 0 to 50.
    EXPECT_EQ(textInRow("Packages", 1, "Price"), "$3.99");

    pressRow("Packages", 1);
    EXPECT_EQ(currentState(), "map");
    EXPECT_EQ(textOf("TokenCount"), "50");
    EXPECT_THAT(eventsWith("token_store"), ElementsAre(HasSubstr("tokens_50")));
}

// The platform's dialog takes the focus, so the store closes only once the game is active again; a player who has
// closed it by then keeps the screen below.
TEST_F(StoreTest, APurchaseThatEndsWhileTheGameIsInactiveClosesTheStoreAndNothingElse) {
    boot();
    openStore();
    // states() joins the open states with dots, the topmost last, so cutting at the last dot
    // leaves what lies under the store: "paris.tokenStoreTableView" would give "paris".
    const std::string below = states().substr(0, states().rfind('.'));
    pause();
    pressRow("Packages", 1);
    EXPECT_EQ(currentState(), "tokenStoreTableView");
    resume();
    waitForRest();
    EXPECT_EQ(states(), below);

    // In this round the player closes the store before the game is active again. A late close that
    // simply removed the topmost state would now take away the screen below.
    press("StoreButton");
    pause();
    pressRow("Packages", 1);
    press("CloseButton");
    resume();
    waitForRest();
    EXPECT_EQ(states(), below);
    EXPECT_EQ(textOf("TokenCount"), "100");
}

// The local store answers in the next frame, so the second click of a double click on a price may come while the first
// purchase is on its way, once it is over and the store is leaving, or once the store has gone.
TEST_F(StoreTest, ADoubleTapOnAPriceBuysOnceAndLeavesTheMapOnTheScreen) {
    boot();
    press("PlayButton");
    ASSERT_TRUE(stepUntil([&] { return states() == "paris"; })) << states();
    waitForRest();
    // Each round buys again on the same map, so the balance is compared with its value at the
    // start of the round and not with a fixed number.
    for (int framesBetween = 0; framesBetween <= 4; ++framesBetween) {
        SCOPED_TRACE(std::to_string(framesBetween) + " frames between the taps");
        const std::int64_t before = tokens();
        press("StoreButton");
        ASSERT_EQ(states(), "paris.tokenStoreTableView");
        // The place is read before the first click, since the row may be gone by the second one.
        const stage::Vec2 price = inRow("Packages", 0, "Price").getWorldPosition();
        for (int click = 0; click < 2; ++click) {
            support::touchDown(price);
            support::touchUp(price);
            step(click == 0 ? framesBetween : 1);
        }
        waitForRest();

        EXPECT_EQ(states(), "paris");
        // Row 0 holds 10 tokens, so a second purchase would show as 20 more.
        EXPECT_EQ(tokens(), before + 10);
        const stage::Image picture = capture();
        // The right state names do not prove that anything is visible, so more than half of the
        // picture's pixels must be other than black.
        const auto isDrawn = [](stage::Color4 pixel) { return pixel.r + pixel.g + pixel.b > 0; };
        EXPECT_GT(std::ranges::count_if(picture.pixels, isDrawn), std::ssize(picture.pixels) / 2) << "the map is drawn";
    }
    screenshot("store-after-a-double-tap");
}

TEST_F(StoreTest, APlayerWhoIsShortIsShownWhatTheyNeedAndPaysOnceTheyHaveIt) {
    // The code "withdrawn" matches no package and must simply get no row, so four codes give three
    // rows.
    setConfig("tokenStoreData", R"({"TokenStoreData": {
        "PackageCodes": ["tokens_10", "withdrawn", "tokens_100", "tokens_500"], "MostPopularItemCode": "tokens_100",
        "TokenSpriteFileNames": ["tokens_1.png", "tokens_2.png", "tokens_3.png"],
        "TokenSpriteAtlasName": "res/art/UI/general/general.plist"}})");
    boot();
    payments().grantTokenAmount(20, "test");
    showTopBar();
    // With 20 tokens in hand 30 are missing, and 100 is the smallest listed package that covers
    // them. Its "You Need" replaces the "Most Popular" that the config gives the same package.
    tryToSpend(50);
    EXPECT_THAT(column("Packages", "Amount"), ElementsAre("10", "100", "500"));
    EXPECT_THAT(column("Packages", "Tag"), ElementsAre("", "You Need", ""));

    pressRow("Packages", 1);
    // 20 + 100 - 50 leaves 70: the purchase also completes the spend that was waiting for it.
    EXPECT_EQ(tokens(), 70);
    EXPECT_EQ(spent.count(), 1);
    EXPECT_EQ(currentState(), "map");
    EXPECT_THAT(eventsWith("token_store"), ElementsAre(HasSubstr("tokens_100"))) << "from a reused cell";
}

// The store that a spend opened closes with the dialog that asked, a frame after the purchase.
TEST_F(StoreTest, ADoubleTapOnAPriceInAStoreThatASpendOpenedBuysAndPaysOnce) {
    boot();
    payments().grantTokenAmount(20, "test");
    showTopBar();
    tryToSpend(50);
    // Row 2 of the default list is the package of 100. Bought twice and paid once, it would leave
    // 170 instead of 70.
    const stage::Vec2 price = inRow("Packages", 2, "Price").getWorldPosition();
    for (int click = 0; click < 2; ++click) {
        support::touchDown(price);
        support::touchUp(price);
        step();
    }
    waitForRest();

    EXPECT_EQ(tokens(), 20 + 100 - 50);
    EXPECT_EQ(spent.count(), 1);
    EXPECT_EQ(currentState(), "map");
}

TEST_F(StoreTest, AnExperimentLeavesOutThePackagesThatAreTooSmall) {
    // With this variant, packages below the missing amount get no row: for 250 with an empty
    // balance, 10, 50 and 100 drop out.
    server.setVariant(engine::experiments::INSUFFICIENT_TOKEN_DIALOG, 2);
    boot();
    tryToSpend(250);
    EXPECT_THAT(column("Packages", "Amount"), ElementsAre("250", "500"));
    EXPECT_THAT(column("Packages", "Tag"), ElementsAre("You Need", "Best Value"));

    press("CloseButton");
    // One token more than the largest package holds, so no row is left at all.
    tryToSpend(501);
    EXPECT_THAT(column("Packages", "Amount"), IsEmpty());
}

TEST_F(StoreTest, APurchaseThatDoesNotGoThroughGivesTheStoreBack) {
    boot();
    openStore();
    // Checks that the store waits under the dialog without its spinner and ends by closing the
    // dialog, so that the next call finds the rows within reach again.
    const auto expectBackFrom = [this](const std::string& dialog) {
        pressRow("Packages", 0);
        EXPECT_THAT(states(), EndsWith("tokenStoreTableView." + dialog));
        EXPECT_EQ(find("Spinner"), nullptr);
        press("OkButton");
    };

    // A cancelled purchase is the player's own choice, so it brings no dialog, unlike the failures
    // below.
    answerDialog("purchase", "cancel");
    pressRow("Packages", 0);
    EXPECT_EQ(currentState(), "tokenStoreTableView");

    answerDialog("purchase", "fail");
    expectBackFrom("purchaseErrorDialog");

    // The purchase dialog is still set to fail here, yet the missing connection is what the player
    // is told about.
    goOnline(false);
    expectBackFrom("noInternetDialog");
    goOnline(true);
    EXPECT_EQ(tokens(), 0);

    // The purchase itself would now succeed, which leaves the stalled economy as the only cause of
    // the error.
    answerDialog("purchase", "accept");
    stallEconomy();
    expectBackFrom("purchaseErrorDialog");
    server.heal();
}

TEST_F(StoreTest, WarningsCloseTheStoreAndTheTokensFollowLater) {
    boot();
    openStore();
    answerDialog("purchase", "warn");
    pressRow("Packages", 0);
    EXPECT_EQ(currentState(), "map");

    // The tokens arrive with the store long closed, and their arrival must change the balance but
    // not the open state.
    releaseHeldPurchase();
    EXPECT_EQ(currentState(), "map");
    EXPECT_EQ(textOf("TokenCount"), "10");
}

TEST_F(StoreTest, AnExperimentExplainsTheWarningInPlaceOfTheStore) {
    server.setVariant(engine::experiments::VASP_PROCESSING_DIALOG, 2);
    boot();
    openStore();
    answerDialog("purchase", "warn");
    pressRow("Packages", 0);
    EXPECT_THAT(states(), EndsWith("map.purchaseProcessingDialog"));
}

TEST_F(StoreTest, AVideoInTheStorePaysTokens) {
    server.setVariant(engine::experiments::AD_COLONY, 2);
    boot();
    openStore();
    press("VideoButton");
    EXPECT_EQ(currentState(), "W2EFinishedDialog");
    press("OkButton");
    EXPECT_EQ(textOf("BalanceCount"), "5");
}

TEST_F(StoreTest, ANewPlayerIsOfferedFreeTokensForAVideo) {
    server.useNewPlayerVariants();
    boot();
    openStore();
    EXPECT_TRUE(isShown("VideoButton"));
    EXPECT_EQ(textOf("VideoButton"), "Free tokens");
}

TEST_F(StoreTest, CurrencyComponentsFollowTheBalance) {
    boot();
    // The raw string needs the delimiter "json" because the triggers contain a bracket followed by
    // a quote, which would end a plain raw string early.
    pushScene(R"json({"children": {
        "Trend": {"base": "objects/UI/common/boldText", "components": {"CurrencyBalanceTriggerComponent": {
            "BalanceChangedTriggers": ["SetString(\"changed\", false)"],
            "BalanceDecreasedTriggers": ["SetString(\"fell\", false)"]}}},
        "Balance": {"base": "objects/UI/common/boldText", "components": {"CurrencyQuantityLabelUpdateComponent": {}}},
        "Cost": {"base": "objects/UI/common/boldText", "components": {
            "TokenCostLabelComponent": {"TokenCostConfig": "tokenCosts/extraMovesCost"},
            "SyncBalanceOnAddedComponent": {}}},
        "Hammers": {"components": {
            "GrantPowerupComponent": {"PowerupToGrant": "items/powerUps/HammerPowerUp", "AmountToGrant": 2}}},
        "NoPowerUp": {"components": {
            "GrantPowerupComponent": {"PowerupToGrant": "cityMapData", "AmountToGrant": 2}}}}})json");
    settle();
    EXPECT_EQ(textOf("Trend"), "");
    EXPECT_EQ(textOf("Cost"), "50");
    // Only the component that names a power-up grants anything; the one that points at
    // "cityMapData" must be passed over without harm to the rest of the scene.
    EXPECT_EQ(items().getQuantity(HAMMER), 2u);

    payments().grantTokenAmount(150, "test");
    settle();
    EXPECT_EQ(textOf("Trend"), "changed");

    payments().consumeTokenAmount(30, "test", "test", "1");
    settle();
    EXPECT_EQ(textOf("Trend"), "fell");
    // The temporary balance is added to the real one: 150 - 30 + 5 = 125. No frame is run in
    // between, so the label has to follow at once.
    gameGlobals().getVirtualCurrencySpendManager().setTemporaryTokenBalance(5);
    EXPECT_EQ(textOf("Balance"), "125");
}

class StarterPackTest : public StoreTest {
protected:
    static constexpr const char* DIALOG = "states/UI/dialogs/starterPack";

    // Counts on a player who had no tokens and no hammers before; a second delivery would show as
    // 200 and 6.
    void expectPackDeliveredOnce() {
        EXPECT_EQ(tokens(), 100);
        EXPECT_EQ(items().getQuantity(HAMMER), 3u);
    }
};

TEST_F(StarterPackTest, IsOfferedAfterALevelAndDeliveredEvenWhenThePurchaseFinishesLate) {
    // The gate spans levels 1 to 9, so winning level 1 is enough for the offer.
    setConfig("dialogs/starterPackData/levelGateData/starterPackLevelGateData",
              R"({"StarterPackLevelGateData": {"MinLevelCompletedGate": 1, "MaxLevelCompletedGate": 9}})");
    boot();
    win(1, 1, 0);
    openMap(Arrival(false, true));
    ASSERT_EQ(currentState(), "starterPack");
    EXPECT_EQ(textOf("TokensAmount") + textOf("ItemAmount"), "x100x3");
    EXPECT_EQ(textOf("NameTop") + "|" + textOf("NameBottom") + "|" + textOf("BuyButton"), "Starter|Pack|$2.99");
    EXPECT_EQ(find("TokensOnly"), nullptr);

    answerDialog("purchase", "warn");
    press("BuyButton");
    EXPECT_FALSE(isShown("Spinner"));
    press("CloseButton");
    EXPECT_EQ(currentState(), "paris");
    EXPECT_EQ(items().getQuantity(HAMMER), 0u);

    releaseHeldPurchase();
    expectPackDeliveredOnce();
    // A restart is where a purchase that was not marked as delivered would be handed out again.
    restart();
    expectPackDeliveredOnce();
}

TEST_F(StarterPackTest, APurchaseThatFinishesInTheNextSessionIsDeliveredThen) {
    boot();
    open(DIALOG);
    answerDialog("purchase", "warn");
    press("BuyButton");

    // The purchase is accepted only after the press, and the new session opens no pack dialog, so
    // the delivery cannot depend on one.
    answerDialog("purchase", "accept");
    restart();
    expectPackDeliveredOnce();
}

TEST_F(StarterPackTest, AnswersOnlyItsOwnPurchaseAndLetsThePlayerTryAgain) {
    boot();
    showTopBar();
    open(DIALOG);
    // These purchases belong to another product, so none of their outcomes may close the dialog,
    // show an error in it or deliver the pack.
    for (const char* answer : {"fail", "cancel", "accept"}) {
        answerDialog("purchase", answer);
        payments().purchase("tokens_10");
        waitForRest();
        EXPECT_EQ(currentState(), "starterPack") << answer;
    }
    EXPECT_EQ(items().getQuantity(HAMMER), 0u);
    // Spends the 10 tokens that the accepted purchase brought, so that the pack alone accounts for
    // the 100 expected later.
    payments().consumeTokenAmount(10, "test", "test", "1");

    answerDialog("purchase", "fail");
    press("BuyButton");
    EXPECT_EQ(currentState(), "purchaseErrorDialog");
    press("OkButton");

    answerDialog("purchase", "accept");
    press("BuyButton");
    EXPECT_EQ(currentState(), "map");
    expectPackDeliveredOnce();

    open(DIALOG);
    stallEconomy();
    press("BuyButton");
    EXPECT_EQ(currentState(), "purchaseErrorDialog");
    server.heal();
}

TEST_F(StarterPackTest, ExtraDataThatMakesNoSenseLeavesOnlyTheTokens) {
    setConfig("dialogs/starterPackData/bundleData/starterPackBundleData",
              R"({"StarterPackBundleData": {"VaspId": "tokens_50"}})");
    boot();
    // Each entry breaks one rule: the data must be an object with a name that is the text of a
    // known power-up, and an amount that is a whole number above zero and not a string.
    for (const char* data :
         {"null", "[3]", R"({"amount": 3})", R"({"amount": 3, "name": {}})",
          R"({"amount": 3, "name": "items/powerUps/Unknown"})", R"({"amount": 3, "name": "cityMapData"})",
          R"({"amount": "3", "name": "items/powerUps/HammerPowerUp"})",
          R"({"amount": 1.5, "name": "items/powerUps/HammerPowerUp"})",
          R"({"amount": 0, "name": "items/powerUps/HammerPowerUp"})",
          R"({"amount": -3, "name": "items/powerUps/HammerPowerUp"})"}) {
        EXPECT_FALSE(BundledItem::fromExtraData(support::parseJson(data))) << data;
    }

    open(DIALOG);
    EXPECT_EQ(textOf("TokensOnlyAmount"), "x50");
    EXPECT_EQ(find("TokensWithItem"), nullptr);
}

}  // namespace
}  // namespace game
