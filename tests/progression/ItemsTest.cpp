/*
 * Follows item quantities through use, time, saving, merging and display, and then the spending of
 * tokens on items. The first fixture works on the item manager directly: lives refill by the
 * clock, other items are kept as records by time of purchase, and temporary units lie on top of
 * the real stock. The second fixture starts from an offer that costs more than the player has, so
 * a purchase must pass through the token store and be tried again after tokens arrive. Recorders
 * are attached after the set-up of a case and before the step under test, so they hear that step
 * alone.
 */
#include "engine/components/rendering/LabelComponent.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/blobStorageManager/BlobStorageManager.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/conditionals/BaseSerializedConditional.h"
#include "game/configData/PowerUpItem.h"
#include "game/configData/ResourceItem.h"
#include "game/globals/VirtualCurrencySpendManager.h"
#include "game/purchases/TokenStoreStateParameters.h"
#include "progression/ProgressionTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using engine::SceneObject;
using support::parseJson;
using support::Recorder;

class ItemsTest : public support::ProgressionTest {
protected:
    void SetUp() override { boot(); }

    /// A saved game that holds nothing but these members of the hammer's record.
    static Json::Value hammerSave(const std::string& members) {
        // The members are pasted in as text, so they must form a whole JSON object with its own
        // braces. The closing text then ends the four objects opened here.
        return parseJson(R"({"ItemManagerData": {"ItemData": {"items/powerUps/HammerPowerUp": {"ItemData": )" +
                         members + "}}}}");
    }

    // Moves the clock while no game is running, so the next boot has to work out the missed time
    // from the saved game. Settling comes first, to let pending work finish before the host goes
    // down.
    void restartAfter(std::chrono::seconds time) {
        settle();
        restartHost();
        advanceClock(time);
        boot();
    }

    std::string textOf(std::string_view name) {
        return get<SceneObject>(name).getComponent<engine::LabelComponent>()->getString();
    }
};

TEST_F(ItemsTest, LivesCatchUpWithTheTimeThatTheGameWasClosed) {
    EXPECT_EQ(items().getQuantity(LIVES), 5u);
    // With full lives no refill is running, so these 1000 seconds must not count. The first life
    // after the loss still takes the whole 1800 seconds.
    skip(1000s);
    items().addToQuantity(LIVES, -3, "level_start");
    const std::int64_t spentAt = items().getLastRegenerationTime(LIVES);
    EXPECT_EQ(items().getRegenerationTimeRemaining(LIVES), 1800);

    // Of the 3700 seconds, 3600 pay for two lives, which takes 2 up to 4. The other 100 count
    // towards the next one and leave 1700. The regeneration time therefore moves by whole periods
    // of 1800 and not to the present moment.
    restartAfter(3700s);
    stepSeconds(0.6f);
    EXPECT_EQ(items().getQuantity(LIVES), 4u);
    EXPECT_EQ(items().getLastRegenerationTime(LIVES), spentAt + 3600);
    EXPECT_NEAR(items().getRegenerationTimeRemaining(LIVES), 1700, 3);
    EXPECT_THAT(eventsWith("timed_earn"), ElementsAre(HasSubstr("inflow"), HasSubstr("inflow")));

    minimize();
    const auto* const reminder = engine::globals().getNotificationManager().getNotificationData("livesFull");
    ASSERT_TRUE(reminder);
    // Three lives were missing at the time of the loss, and 3 times 1800 gives the moment when
    // they are full again, whatever has been refilled since.
    EXPECT_EQ(reminder->getTimeInSeconds(), spentAt + 5400);
}

TEST_F(ItemsTest, LivesStayBetweenNoneAndFullAndOnlyTheFirstLossStartsTheClock) {
    const auto& lives = dynamic_cast<const ResourceItem&>(*items().getItem(LIVES));
    Recorder started(lives.getRegenerationStartedSignal());
    Recorder changed(lives.getQuantityChangedSignal());

    items().addToQuantity(LIVES, -1, "lost");
    advanceClock(600s);
    // Taking 9 from 4 stops at 0. The clock was started by the first loss 600 seconds earlier and
    // keeps running, hence 1200 left and a single start signal.
    items().addToQuantity(LIVES, -9, "");
    EXPECT_EQ(items().getRegenerationTimeRemaining(LIVES), 1200);
    // Adding 9 to 0 stops at the full 5, which also ends the countdown.
    items().addToQuantity(LIVES, 9, "gift");

    EXPECT_THAT(started.calls(), ElementsAre(1800));
    EXPECT_THAT(changed.calls(), ElementsAre(FieldsAre(4, "lost"), FieldsAre(0, ""), FieldsAre(5, "gift")));
    EXPECT_EQ(items().getRegenerationTimeRemaining(LIVES), 0);
}

TEST_F(ItemsTest, OnlyTheKeyOfAnItemFindsADefinition) {
    // The stray definition is well formed and exists both as content and as config, so a lookup
    // that merely opened the path it was given would find it. A key has to name an item under the
    // items directory, without climbing out of it.
    setContent("stray", R"({"PowerUpItem": {}})");
    setConfig("stray", R"({"PowerUpItem": {}})");
    for (const char* key :
         {"", "stray", "items/../stray", "items/../../stray", "items/none", "items/powerUps/AvailablePowerUpList"}) {
        EXPECT_EQ(items().getItem(key), nullptr) << key;
        // Adding to an unknown key is harmless to call and leaves no quantity behind.
        items().addToQuantity(key, 3, "gift");
        EXPECT_EQ(items().getQuantity(key), 0u) << key;
    }
    for (const char* name :
         {"Hammer", "Inspiration", "SwapTiles", "Twitter", "VerticalLineBonusTile", "TravelCompanions"}) {
        EXPECT_NE(items().getItem(PowerUpItem::POWERUP_DIRECTORY + name + "PowerUp"), nullptr) << name;
    }
}

TEST_F(ItemsTest, AUseTakesTemporaryUnitsFirstButNeverPaysForAnOffset) {
    // Stock starts at 3 in each row. Using 3 with 2 temporary units takes both of them and one
    // from stock, leaving 2. A negative temporary quantity only lowers the number shown and is
    // left as it was: with -5, one use brings stock to 2, and the shown number stops at 0 instead
    // of -3.
    const struct {
        int temporary, use;
        int temporaryLeft;
        unsigned stockLeft, shown;
    } cases[] = {
        {2, 1, 1, 3, 4}, {2, 2, 0, 3, 3}, {2, 3, 0, 2, 2}, {-1, 1, -1, 2, 1}, {-5, 1, -5, 2, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(Message() << row.use << " with " << row.temporary);
        items().setQuantity(HAMMER, 3, "");
        items().setTemporaryItemQuantity(HAMMER, row.temporary);
        // The recorder comes after both quantities are set, so it hears one signal for the use.
        // That signal carries the shown number, with temporary units counted in, and not the
        // stock.
        Recorder changed(items().getItem(HAMMER)->getQuantityChangedSignal());
        items().reduceQuantityWithTemporaryItems(HAMMER, row.use);

        EXPECT_EQ(items().getTemporaryItemQuantity(HAMMER), row.temporaryLeft);
        EXPECT_EQ(items().getQuantity(HAMMER), row.stockLeft);
        EXPECT_THAT(changed.calls(), ElementsAre(FieldsAre(row.shown, "")));
    }
}

TEST_F(ItemsTest, TheExpiryOfSpentRecordsNeitherGivesNorTakesUnits) {
    items().addToQuantity(HAMMER, 3, "");
    advanceClock(1s);
    items().addToQuantity(HAMMER, 1, "");
    items().addToQuantity(HAMMER, -3, "");
    advanceClock(1s);
    // The sum is 3 + 1 - 3 + 1 - 1 + 2 = 3. Additions and uses are mixed at three different
    // seconds, so some records are used up while others still hold units.
    for (const int delta : {1, -1, 2}) items().addToQuantity(HAMMER, delta, "");

    restartAfter(15 * 24h);
    EXPECT_EQ(items().getQuantity(HAMMER), 3u);
    // The count of units stays the same while the number of records shrinks to two, so the map is
    // read from a blob saved after the restart.
    engine::globals().getBlobStorageManager().saveBlob();
    EXPECT_EQ(savedGame()["ItemManagerData"]["ItemData"][HAMMER]["ItemData"]["TimeOfPurchaseToRecordMap"].size(), 2u);
}

TEST_F(ItemsTest, OlderAndDamagedSavesKeepWhatCanBeRead) {
    // Three layouts are understood: plain quantities by time, where 2 + 3 gives 5, a single
    // quantity, and records by time. In the last row the records win over the 9 beside them, and
    // the entries that are null or a number are skipped, leaving 2.
    const std::pair<const char*, unsigned> cases[] = {
        {R"({"TimeOfPurchaseToQuantityMap": {"1700000000": 2, "1700000001": 3}})", 5},
        {R"({"Quantity": 4})", 4},
        {R"({"Quantity": 9, "TimeOfPurchaseToRecordMap": {"1700000000": {"ItemPurchaseRecord": {"Quantity": 2}}, "1": null, "2": 7}})",
         2},
    };
    for (const auto& [members, quantity] : cases) {
        items().replaceWith(hammerSave(members));
        EXPECT_EQ(items().getQuantity(HAMMER), quantity) << members;
        // Adding one more unit proves that the restored item can still be changed, and not just
        // read.
        items().addToQuantity(HAMMER, 1, "");
        EXPECT_EQ(items().getQuantity(HAMMER), quantity + 1) << members;
    }
}

TEST_F(ItemsTest, AMergeAddsTheOtherDevicesGainsAndAResetSparesLives) {
    items().addToQuantity(LIVES, -1, "");
    items().addToQuantity(HAMMER, 1, "");
    items().addItemExtraData(HAMMER, "Alex");
    // The two hammers from the other copy carry a purchase time of their own, so they are added to
    // the local one: 1 + 2 = 3. Extra data is joined in the same way, local entries first.
    items().mergeIn(hammerSave(R"({"ExtraData": ["Sam"], "TimeOfPurchaseToQuantityMap": {"1700000000": 2}})"));
    EXPECT_EQ(items().getQuantity(HAMMER), 3u);
    EXPECT_THAT(items().getItemExtraData(HAMMER), ElementsAre("Alex", "Sam"));

    items().reset();
    // Lives outlast the reset with their current 4, not refilled to 5. The hammer's record goes
    // entirely, so its name is no longer listed.
    EXPECT_THAT(items().getAllItemNames(), ElementsAre(LIVES));
    EXPECT_EQ(items().getQuantity(LIVES), 4u);
}

TEST_F(ItemsTest, LabelsAndButtonsFollowTheLives) {
    setContent("label", R"({"components": {"LabelComponent": {}}})");
    pushScene(R"({"children": {
        "Count": {"base": "label", "components": {"ItemQuantityLabelUpdateComponent": {
            "ItemName": "items/resources/energy", "QuantityOverrideTextMap": {"0": "Empty"}}}},
        "Missing": {"base": "label", "components": {"ItemQuantityLabelUpdateComponent": {
            "ItemName": "items/resources/energy", "ShowDifferenceFromMax": true}}},
        "Timer": {"base": "label", "components": {"LabelTimerComponent": {"TimerFormat": "%M"},
            "ItemTimerLabelUpdateComponent": {"ItemName": "items/resources/energy", "MaxRegenReachedText": "Full"}}},
        "Refill": {"components": {"TouchComponent": {"Bounds": {"CircleBounds": {"Radius": 9}}},
            "ItemSetEnabledComponent": {"ItemName": "items/resources/energy"}}},
        "Offset": {"components": {"SetItemDisplayOffsetComponent": {
            "ItemName": "items/resources/energy", "DisplayOffsetAmount": 2}}}}})");
    // Puts the three labels and the state of the button into one line. Time is stepped first,
    // because the components need frames to take up a change.
    const auto shown = [&] {
        stepSeconds(0.6f);
        const bool canRefill = get<SceneObject>("Refill").getComponent<engine::TouchComponent>()->isEnabled();
        return textOf("Count") + " " + textOf("Missing") + " " + textOf("Timer") + (canRefill ? " refill" : "");
    };
    // The scene adds a display offset of 2, but lives are shown up to their maximum, so 5 and not
    // 7.
    EXPECT_EQ(shown(), "5 0 Full");
    items().setQuantity(LIVES, 1, "");
    // One life and the offset of 2 show as 3, which is 2 short of 5. After 0.6 seconds the timer
    // has just under 30 minutes left and prints the whole minutes, 29.
    EXPECT_EQ(shown(), "3 2 29 refill");
    items().clearTemporaryItems();
    items().setQuantity(LIVES, 0, "");
    advanceClock(630s);
    EXPECT_EQ(shown(), "Empty 5 19 refill");
    // Three hours are 10800 seconds, more than the 9000 that five lives need, so everything
    // returns to the full state.
    advanceClock(3h);
    EXPECT_EQ(shown(), "5 0 Full");
}

TEST_F(ItemsTest, ALaterSceneReplacesTheDisplayOffsetAndAnUnknownItemKeepsOneToo) {
    constexpr char UNKNOWN[] = "items/powerUps/MissingPowerUp";
    const auto offsetScene = [](const std::string& item, int amount) {
        return R"({"components": {"SetItemDisplayOffsetComponent": {"ItemName": ")" + item +
               R"(", "DisplayOffsetAmount": )" + std::to_string(amount) + "}}}";
    };
    items().setQuantity(HAMMER, 1, "");
    Recorder shown(items().getItem(HAMMER)->getQuantityChangedSignal());

    const auto first = pushScene(offsetScene(HAMMER, 2));
    const auto second = pushScene(offsetScene(HAMMER, 5));
    const auto unknown = pushScene(offsetScene(UNKNOWN, 3));

    // The second scene's 5 takes the place of the first scene's 2: 1 + 5 = 6, not 8. The stock
    // itself stays at 1.
    EXPECT_THAT(shown.calls(), ElementsAre(FieldsAre(3u, ""), FieldsAre(6u, "")));
    EXPECT_EQ(items().getQuantity(HAMMER), 1u);
    // No definition exists for this key, yet its temporary units are kept and counted.
    EXPECT_EQ(items().getTemporaryItemQuantity(UNKNOWN), 3);
    EXPECT_EQ(items().getQuantityWithTemporaryItems(UNKNOWN), 3u);
}

TEST_F(ItemsTest, ASceneGrantsItemsAndHearsOfTheChangesThatItAccepts) {
    const auto state = pushScene(R"x({"components": {
        "ModifyItemQuantityComponent": {"ModifyOnInitialize": true, "ItemName": "items/resources/energy", "Quantity": -1},
        "ItemQuantityTriggerComponent": {"ItemName": "items/powerUps/HammerPowerUp", "AcceptedReasons": ["gift"],
            "QuantityChangedTriggers": ["Say(1)"], "QuantityDecreasedTriggers": ["Say(2)"]}}})x");
    EXPECT_EQ(items().getQuantity(LIVES), 4u);

    Recorder<int> said(*state->getRoot(), "Say");
    // Four messages produce two triggers. The second has a reason that is not accepted and the
    // third changes nothing. The decrease fires its own trigger and not the one for a change as
    // well, or 1 would appear twice.
    for (const auto& [reason, delta] : {std::pair{"gift", 1}, {"other", 5}, {"gift", 0}, {"gift", -1}}) {
        state->getRoot()->sendMessage("GrantItemQuantity", std::string(reason), std::string(HAMMER), delta);
    }
    EXPECT_THAT(said.calls(), ElementsAre(1, 2));
}

TEST_F(ItemsTest, AnInventoryConditionCountsTemporaryUnits) {
    const auto condition = engine::readValue<std::unique_ptr<engine::BaseSerializedConditional>>(
        parseJson(R"({"InventoryConditional": {"ItemName": "items/powerUps/HammerPowerUp", "IsMoreThan": 1}})"));
    // The comparison is strict: one hammer is not more than 1, but one in stock and one temporary
    // make 2.
    items().setQuantity(HAMMER, 1, "");
    EXPECT_FALSE(condition->isConditionMet());
    items().setTemporaryItemQuantity(HAMMER, 1);
    EXPECT_TRUE(condition->isConditionMet());
}

/// A player with 20 tokens, in a dialog that sells three hammers for 50.
class SpendingTest : public support::ProgressionTest {
protected:
    void SetUp() override {
        // Empty scenes are enough for the store and the network dialog, as the tests look at which
        // states are open and not at what they draw.
        setContent("states/UI/payments/tokenStoreTableView", "{}");
        setContent("states/UI/payments/noInternetDialog", "{}");
        setContent("offer", R"({"components": {"ModifyItemQuantityComponent": {"Reason": "powerup/hammer"}}})");
        setConfig("price", R"({"SerializedInt": {"Value": 50}})");
        boot();
        // Taken before the offer opens, so that dialogs() can cut this beginning off and return
        // just the states on top of it. The states below must stay the same for the length of the
        // test, or the cut falls in the wrong place.
        mHome = states();
        payments().grantTokenAmount(20, "test");
        settle();
        mOffer = pushState("offer");
    }

    // Lets go of the scene during TearDown, before the fixture itself is destroyed.
    void TearDown() override { mOffer.reset(); }

    static VirtualCurrencySpendManager& spending() { return gameGlobals().getVirtualCurrencySpendManager(); }
    std::string dialogs() const { return states().substr(mHome.size()); }

    void acceptOffer() {
        // The price is passed as the name of a config, which holds the 50, and not as a number.
        mOffer->getRoot()->sendMessage("PurchaseItemQuantity", std::string(HAMMER), 3, std::string("price"), true);
        step(2);
    }

    void buyHundredTokens() {
        payments().purchase("tokens_100");
        settle();
        step(2);
    }

private:
    std::string mHome;
    std::shared_ptr<engine::SceneState> mOffer;
};

TEST_F(SpendingTest, AShortPlayerBuysTokensAndGetsWhatTheyCameFor) {
    acceptOffer();
    ASSERT_EQ(dialogs(), ".offer.tokenStoreTableView");
    // The store is told what is lacking and not the full price: 50 - 20 = 30.
    EXPECT_EQ(engine::globals()
                  .getStateManager()
                  .getCurrentSceneState()
                  ->getSceneStateParameters<TokenStoreStateParameters>()
                  ->getTokensNeeded(),
              30);

    // The purchase triggers the waiting spend: 20 + 100 - 50 = 70. Success closes the store and
    // the offer together.
    buyHundredTokens();
    EXPECT_EQ(dialogs(), "");
    EXPECT_EQ(tokens(), 70);
    EXPECT_EQ(items().getQuantity(HAMMER), 3u);
}

TEST_F(SpendingTest, TwoPurchasesBeforeTheStoreClosesPayOnce) {
    acceptOffer();
    // The pause holds back the closing of the store, so a second purchase can arrive while the
    // first spend is still being dealt with. The balance of 20 + 200 - 50 = 170 shows one payment
    // for one set of hammers.
    pause();
    buyHundredTokens();
    buyHundredTokens();
    EXPECT_EQ(dialogs(), ".offer.tokenStoreTableView");
    resume();
    EXPECT_EQ(dialogs(), "");
    EXPECT_EQ(tokens(), 170);
    EXPECT_EQ(items().getQuantity(HAMMER), 3u);
}

TEST_F(SpendingTest, LeavingTheStoreForgetsTheSpend) {
    acceptOffer();
    // Closing the store by hand drops the pending spend. The tokens bought later are simply kept,
    // 20 + 100 = 120, and the offer stays open.
    engine::globals().getStateManager().popState();
    buyHundredTokens();
    EXPECT_EQ(dialogs(), ".offer");
    EXPECT_EQ(tokens(), 120);
}

TEST_F(SpendingTest, AFailedRetryClosesTheStoreAndLeavesItsExplanation) {
    acceptOffer();
    // A const int with a constant value can be read inside the lambda below without being
    // captured.
    const int balance = 120;
    payments().purchase("tokens_100");
    // The purchase is through, but the game hears of it only after the network has gone.
    ASSERT_TRUE(waitUntil([] { return payments().getRealTokenBalance() == balance; }));
    setOnline(false);
    step(5);
    EXPECT_EQ(dialogs(), ".offer.noInternetDialog");
    EXPECT_EQ(tokens(), balance);
    EXPECT_EQ(items().getQuantity(HAMMER), 0u);
}

TEST_F(SpendingTest, TemporaryTokensPayOnlyAWholePriceButDoSoOffline) {
    Recorder<bool> spent;
    const auto spend = [&](int amount) {
        return spending().trySpendCurrency(amount, "a", "b", spent.delegate(), false, false);
    };
    spending().setTemporaryTokenBalance(10);
    // Together the 20 real and 10 temporary tokens would cover 25, but the two are not combined
    // for one price.
    EXPECT_FALSE(spend(25));
    EXPECT_TRUE(spend(15));
    // The 10 temporary tokens cannot cover 15, so the real ones pay and 5 remain. The display adds
    // both kinds, 5 + 10 = 15.
    EXPECT_EQ(tokens(), 5);
    EXPECT_EQ(spending().getDisplayTokenBalance(), 15);

    goOnline(false);
    // Ten temporary tokens cover this price exactly and need no network. The next spend falls back
    // on the 5 real tokens, which would be enough online but cannot be spent offline.
    EXPECT_TRUE(spend(10));
    EXPECT_EQ(dialogs(), ".offer");
    EXPECT_FALSE(spend(5));
    EXPECT_EQ(dialogs(), ".offer.noInternetDialog");
    EXPECT_THAT(spent.calls(), ElementsAre(false, true));
}

}  // namespace
}  // namespace game
