/*
 * Plays whole scenarios of an economy against a test server: transactions, purchases, restarts,
 * lost networks, several devices and several players. Most steps commit something, let a frame
 * pass and compare the delegate's events, each ending in "@" and the token balance at that moment.
 * The local balance and the server's own count are read separately, since they differ until a sync
 * has run. Faults, dialog answers and the network state are set before the step that they should
 * affect and stay in force until they are changed.
 */
#include <fstream>

#include "sdk/economy/EconomyTest.h"

namespace QPX {
namespace {

using support::Fault;
using support::java;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;

TEST_F(EconomyTest, GrantsSpendsAndPurchasesAddUpAndSurviveARestart) {
    start(player);

    economy().commitTransaction(begin(50));
    // A commit shows only with the next frame, so the balance is still 0 here and 50 in the event
    // below.
    EXPECT_EQ(balance(), 0);
    EXPECT_THAT(nextFrame(), ElementsAre("finished token:+50 @50"));

    // 60 is more than the 50 at hand. The transaction is never committed, so the next frame has
    // nothing to report.
    EXPECT_FALSE(economy().checkBalance(begin(-60)));
    EXPECT_THAT(nextFrame(), IsEmpty());

    EXPECT_EQ(economy().getCohorts().at(0)->getCode(), "non_iap_payer");
    // "offered" still shows 50 and "bought" shows 150: the delegate is asked before the 100 tokens
    // are credited.
    EXPECT_THAT(buy("tokens_100"), ElementsAre("offered tokens_100 @50", "bought tokens_100 @150"));

    restart();
    EXPECT_EQ(balance(), 150);
    EXPECT_EQ(onServer(player), 150);
    EXPECT_EQ(economy().getCohorts().at(0)->getCode(), "iap_payer");
    // Loading the saved state must not report the old transactions again.
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(EconomyTest, CommitsOfOneFrameCountBeforeTheyShow) {
    start(player);
    economy().commitTransaction(begin(50));
    const std::string spend = begin(-30);
    // The committed +50 already counts although balance() does not show it yet: 50 - 30 leaves 20.
    EXPECT_TRUE(economy().checkBalance(spend));
    economy().commitTransaction(spend);

    const std::string tooMuch = begin(-30);
    // Only 20 remain after the first spend, so another 30 is refused, and committing it anyway
    // ends in "failed 1 @20".
    EXPECT_FALSE(economy().checkBalance(tooMuch));
    economy().commitTransaction(tooMuch);
    // Committing the same transaction twice has no effect: four commits give three events, and 30
    // is taken once.
    economy().commitTransaction(spend);

    EXPECT_THAT(nextFrame(), ElementsAre("finished token:+50 @50", "finished token:-30 @20", "failed 1 @20"));
}

TEST_F(EconomyTest, TearDownEndsCommittedTransactionsFirst) {
    start(player);
    economy().commitTransaction(begin(50));
    economy().tearDown();

    EXPECT_FALSE(economy().hasStarted());
    // Read with take() and not nextFrame(), because the event must have been delivered inside
    // tearDown() itself.
    EXPECT_THAT(events.take(), ElementsAre("finished token:+50 @50"));
    EXPECT_THAT(nextFrame(), IsEmpty());
}

TEST_F(EconomyTest, ATearDownDuringTheStartLeavesItStopped) {
    initialize();
    server.fail("/economy/sync", Fault::Held);
    Answer<EconomyStartupListener> answer;
    // Calls startup() directly, because tryStart() would wait for an answer that the held sync
    // keeps back, and tearDown() would never get its turn.
    economy().startup(EconomySnid::ANONYMOUS, player.qid, player.token, player.qid, player.id, -1, -1, answer);
    economy().tearDown();
    server.heal();

    // The listener still gets its one answer, as an error, so a caller that waits for it is not
    // left hanging.
    EXPECT_EQ(await(answer), EconomyErrorCode::DeveloperError);
    EXPECT_FALSE(economy().hasStarted());
}

TEST_F(EconomyTest, OfflineTransactionsWaitAcrossRestartsAndAreSentWhenTheNetworkReturns) {
    setOnline(false);
    start(player);
    EXPECT_EQ(balance(), 0);
    // The transaction has to be stored by the commit itself, since no frame runs before the
    // restart.
    economy().commitTransaction(begin(50));  // The run ends before the next frame.

    restart();
    EXPECT_EQ(balance(), 50);
    EXPECT_EQ(fetch(), EconomyErrorCode::ServerCommunicationError);

    // Needed after the restart, because start() goes through initialize(), which turns the timers
    // off. The sync awaited below must come from the background and not from fetch().
    economy().reenableTimers();
    setOnline(true);
    ASSERT_TRUE(waitUntil([this] { return events.syncs > 0; }));
    EXPECT_EQ(onServer(player), 50);
    EXPECT_EQ(balance(), 50);
}

// Every fault leaves 10 more tokens unsent, and the first sync after heal() must bring the server
// to the exact sum. After the third fault that is 30: 20 would mean a lost transaction, 40 one
// counted twice.
TEST_F(EconomyTest, ASyncThatGoesWrongNeitherLosesNorDoublesTokens) {
    start(player);
    long long expected = 0;
    for (const Fault fault :
         {Fault::Refused, Fault::AnswerLost, Fault::Error, Fault::Empty, Fault::Truncated, Fault::WrongTypes}) {
        SCOPED_TRACE(static_cast<int>(fault));
        adjust(10);
        expected += 10;
        server.fail("/economy/sync", fault);
        EXPECT_NE(fetch(), std::nullopt);
        EXPECT_EQ(balance(), expected);

        server.heal();
        EXPECT_EQ(fetch(), std::nullopt);
        EXPECT_EQ(balance(), expected);
        EXPECT_EQ(onServer(player), expected);
    }
}

TEST_F(EconomyTest, ALongBacklogIsSentWhole) {
    start(player);
    // All 120 commits fall into one frame, and a single fetch() must send them without leaving a
    // rest for later.
    for (int i = 0; i < 120; ++i) economy().commitTransaction(begin(1));
    nextFrame();

    EXPECT_EQ(fetch(), std::nullopt);
    EXPECT_EQ(onServer(player), 120);
    // Equal checkpoints mean that nothing local is still waiting to be sent.
    EXPECT_EQ(economy().getLastSyncedCheckpoint(), economy().getCurrentCheckpoint());
}

TEST_F(EconomyTest, TwoDevicesShareAWalletThatNeverGoesNegative) {
    start(player);
    adjust(50);
    fetch();
    // Stays unsent on the phone while the tablet spends from the same 50 tokens.
    adjust(-40);

    switchDevice("tablet");
    start(player);
    EXPECT_EQ(balance(), 50);
    adjust(-30);
    fetch();

    switchDevice("phone");
    start(player);
    // The spends add up to 70 against a wallet of 50. The balance stops at 0 instead of showing
    // -20.
    EXPECT_EQ(balance(), 0);
}

TEST_F(EconomyTest, BoughtTokensAreSpentLast) {
    start(player);
    adjust(50);
    buy("tokens_10");
    // Of 60 tokens 10 are bought. Spending 50 uses up the free ones and leaves 10, spending 4 more
    // cuts into the bought ones and leaves 6, and a grant of 20 does not raise that number. Each
    // value is checked locally and again after a sync.
    for (const auto& [change, bought] : {std::pair{-50, 10}, {-4, 6}, {20, 6}}) {
        adjust(change);
        EXPECT_EQ(economy().getVirtualBalanceFromRealSpend("token"), bought);
        fetch();
        EXPECT_THAT(economy().getVirtualBalancesFromRealSpend(), ElementsAre(Pair("token", bought)));
    }
}

TEST_F(EconomyTest, AMergeMovesTheBalanceOnceIntoAFacebookPlayer) {
    start(player);
    adjust(50);  // Still unsent when the account is left.
    const Json::Value login = java("Players.newFacebookUser", "Robin", "P2");
    // Here the player id differs from the qid, unlike in newPlayer(), so the checks below can tell
    // the two apart.
    const Player facebook{login["qid"].asString(), login["token"].asString(), "P2"};
    start(facebook);
    adjust(7);
    EXPECT_EQ(economy().getSnid(), EconomySnid::ANONYMOUS);
    EXPECT_EQ(economy().getQid(), facebook.qid);
    EXPECT_EQ(economy().getPlayerId(), "P2");

    // The first merge gives 50 + 7 = 57. Repeating it must not add the 50 again, and merging the
    // player into itself must change nothing.
    for (const Player& source : {player, player, facebook}) {
        Answer<EconomyStartupListener> answer;
        economy().merge(EconomySnid::ANONYMOUS, source.id, source.qid, source.token, answer);
        EXPECT_EQ(await(answer), std::nullopt);
        EXPECT_EQ(balance(), 57);
    }

    // Without a network only local data can answer, so the source's 50 must be gone from this
    // device too.
    setOnline(false);
    start(player);
    EXPECT_EQ(balance(), 0);
}

TEST_F(EconomyTest, NobodyCanUseAnotherPlayersWallet) {
    start(player);
    adjust(50);
    fetch();
    switchDevice("thief's");
    const Player thief = newPlayer();
    initialize();
    // The thief's own valid login is paired with the other player's id, so the refusal has to come
    // from comparing the two.
    EXPECT_EQ(tryStart({thief.qid, thief.token, player.id}), EconomyErrorCode::ServerRejectedRequest);
    EXPECT_FALSE(economy().hasStarted());
    EXPECT_THAT(log(), Not(HasSubstr(thief.token)));

    // Posts straight to the server as the thief, which skips the checks of the client and tests
    // those of the server alone.
    const auto status = [&](const std::string& path, const std::string& key, const std::string& rest) {
        const std::string body = R"({"playerId":")" + thief.id + R"(","appKey":")" + key + "\"," + rest + "}";
        return server.send("POST", path, "token " + thief.token, body).status;
    };
    const std::string key = setting("economyKey");
    EXPECT_EQ(
        status("/economy/merge", key, R"("sourcePlayerId":")" + player.id + R"(","sourceToken":")" + thief.token + '"'),
        403);
    EXPECT_EQ(status("/economy/sync", "wrong", R"("transactions":[])"), 403);
    // Taking away -9 would add 9 tokens by plain subtraction, so the amount itself has to be
    // refused.
    EXPECT_EQ(
        status(
            "/economy/sync", key,
            R"("transactions":[{"transactionIdentifier":"t","time":0,"adjustmentRecords":[{"type":"REDUCE_CURRENCY","code":"token","amount":-9}]}])"),
        400);
    EXPECT_EQ(onServer(player), 50);
    EXPECT_EQ(onServer(thief), 0);
}

TEST_F(EconomyTest, ADamagedLedgerStartsFromTheServersWallet) {
    start(player);
    adjust(50);
    // The server must know the 50 tokens before the local files are overwritten, as it is the only
    // source left.
    fetch();
    for (const auto& file : std::filesystem::directory_iterator(dataFolder() / "economy"))
        std::ofstream(file.path()) << "{\"unsent\":[{";

    restart();
    EXPECT_EQ(balance(), 50);
}

TEST_F(EconomyTest, WhatCannotBeWrittenDownFailsAndChangesNothing) {
    start(player);
    // A plain file takes the folder's place, so nothing can be written below it. The folder has to
    // go first, because a directory cannot be opened as a file.
    std::filesystem::remove_all(dataFolder() / "economy");
    std::ofstream(dataFolder() / "economy") << "not a folder";

    economy().commitTransaction(begin(50));
    // "@0" shows that the 50 tokens were not credited when storing them failed.
    EXPECT_THAT(nextFrame(), ElementsAre("failed 5 @0"));
    EXPECT_THAT(buy("tokens_10"), ElementsAre("error tokens_10 5 @0"));
}

TEST_F(EconomyTest, EveryPurchaseThatFailsSaysSo) {
    initialize();
    // The catalog exists after initialize(), so the item is found, but no player has started.
    EXPECT_THAT(buy("tokens_10"), ElementsAre("error tokens_10 12 @0"));

    start(player);
    // An item without a Java object has no code to report, which explains the two spaces in "error
    // 9 @0".
    economy().purchase(EconomyItem(nullptr), {});
    EXPECT_THAT(nextFrame(), ElementsAre("error  9 @0"));
    answerDialog("purchase", "cancel");
    EXPECT_THAT(buy("tokens_10"), ElementsAre("cancelled tokens_10 @0"));
    answerDialog("purchase", "fail");
    EXPECT_THAT(buy("tokens_10"), ElementsAre("error tokens_10 0 @0"));
    // The dialog must accept again, or the offline purchase below could fail because of the
    // dialog.
    answerDialog("purchase", "accept");
    setOnline(false);
    EXPECT_THAT(buy("tokens_10"), ElementsAre("error tokens_10 7 @0"));
    EXPECT_EQ(economy().getCohorts().at(0)->getCode(), "non_iap_payer");
}

TEST_F(EconomyTest, ADelayedPurchaseFinishesOnceAfterARestart) {
    start(player);
    answerDialog("purchase", "warn");
    EXPECT_THAT(buy("starter_pack"), ElementsAre("warning starter_pack @0", "warning starter_pack @0"));
    fetch();
    // While the purchase is undecided, a sync neither completes it nor repeats the warning.
    EXPECT_THAT(nextFrame(), IsEmpty());

    answerDialog("purchase", "accept");
    restart();
    fetch();
    // Nothing is bought again here: the purchase from before the restart goes through the usual
    // offer and is credited once. The second restart below proves that it does not come back.
    EXPECT_THAT(nextFrame(), ElementsAre("offered starter_pack @0", "bought starter_pack @100"));
    // Compared as parsed JSON, so the order of keys does not matter.
    EXPECT_EQ(support::parseJson(events.lastPurchase->getItemXData()),
              support::parseJson(R"({"amount":3,"name":"items/powerUps/HammerPowerUp"})"));

    restart();
    fetch();
    EXPECT_THAT(nextFrame(), IsEmpty());
    EXPECT_EQ(balance(), 100);
}

TEST_F(EconomyTest, APurchaseThatTheGameDeclinesIsCreditedWhenItIsFinishedByHand) {
    start(player);
    // handlePurchase() now returns false, so the purchase is offered but stays uncredited, with
    // warnings at balance 0.
    events.acceptsPurchases = false;
    EXPECT_THAT(buy("tokens_50"), ElementsAre("offered tokens_50 @0", "warning tokens_50 @0", "warning tokens_50 @0"));

    // Finishes one purchase through both overloads, by object and by identifier. One "bought"
    // event and a balance of 50 show that the second call adds nothing.
    economy().finishPurchase(*events.lastPurchase);
    economy().finishPurchase(events.lastPurchase->getTransactionIdentifier());
    EXPECT_THAT(nextFrame(), ElementsAre("bought tokens_50 @50"));

    Answer<EconomyRealMoneyPurchaseHistoryListener, EconomyRecords<EconomyRealMoneyPurchase>> history;
    economy().fetchRealMoneyPurchaseHistory(history);
    ASSERT_EQ(await(history), std::nullopt);
    ASSERT_EQ(std::get<0>(history.result).size(), 1u);
    const auto& purchase = *std::get<0>(history.result).front();
    EXPECT_EQ(purchase.getReceiptUser(), player.id);
    EXPECT_EQ(purchase.getItemPrice()->getPrice(), 3.99);
}

TEST_F(EconomyTest, TheStoreSellsFivePackagesAndTheStarterPack) {
    // There is no catalog before initialize(): the pointer is null, while the list of currencies
    // is merely empty.
    EXPECT_EQ(economy().getCatalog(), nullptr);
    EXPECT_THAT(economy().getCurrencies(), IsEmpty());
    initialize();

    std::vector<std::string> offers;
    for (const auto& offer : economy().getCatalog()->getItems()) {
        offers.push_back(offer->getCode() + " " + std::to_string(offer->getAdjustmentAmount("token")) + " " +
                         offer->getLocalizedPrice()->getDisplayPrice());
    }
    EXPECT_THAT(offers, ElementsAre("tokens_10 10 $0.99", "tokens_50 50 $3.99", "tokens_100 100 $6.99",
                                    "tokens_250 250 $14.99", "tokens_500 500 $24.99", "starter_pack 100 $2.99"));
    EXPECT_EQ(item("starter_pack")->getLocalizedDescription(), "Starter Pack");
    EXPECT_EQ(item("tokens_10")->getXData(), "");
    EXPECT_EQ(item("nothing"), nullptr);
    EXPECT_EQ(economy().getPriceInStoreLocale(5, "USD"), "$5.00");
}

TEST_F(EconomyTest, GoodsCanBeBoughtWithTokensOrLent) {
    // The catalog file is put in place before start(), whose call of initialize() sets up the
    // catalog.
    std::filesystem::create_directories(dataFolder() / "economy");
    std::ofstream(dataFolder() / "economy/catalog.json") << R"({"categories":[{"items":[{
        "code":"hat", "tags":["new","warm"], "stereotype":"EXCHANGE",
        "virtualPrices":[{"amount":20,"currencyCode":"token"}],
        "adjustments":[{"type":"GRANT_GOOD","code":"hat","amount":1}]}]}]})";
    start(player);
    adjust(50);
    const auto hat = item("hat");
    EXPECT_THAT(hat->getTags(), ElementsAre("new", "warm"));
    EXPECT_EQ(hat->getStereotype(), EconomyItem::Stereotype::EXCHANGE);
    EXPECT_EQ(hat->getPrice(), nullptr);
    // Three hats cost 3 * 20 = 60, more than the 50 tokens. Two cost 40 and leave the 10 seen
    // below.
    EXPECT_FALSE(economy().checkBalance(*hat, "token", 3));

    economy().purchaseVirtual(*hat, "token", 2);
    const std::string loan = economy().beginVirtualTransaction("loan");
    economy().grantGoodForDuration(loan, "boat", 60);
    economy().commitTransaction(loan);
    // A lent good appears as "+0" in the digest, yet counts as 1 in the inventory while the loan
    // runs.
    EXPECT_THAT(nextFrame(), ElementsAre("finished token:-40,hat:+2 @10", "finished boat:+0 @10"));
    EXPECT_THAT(economy().getFullInventory(), ElementsAre(Pair("boat", 1), Pair("hat", 2)));

    fetch();
    EXPECT_EQ(economy().getQuantityInInventory("boat"), 1);
    // The loan lasts 60 seconds and is over once exactly that time has passed, while the hats
    // stay.
    advanceClock(std::chrono::seconds(60));
    EXPECT_THAT(economy().getFullInventory(), ElementsAre(Pair("hat", 2)));
}

TEST_F(EconomyTest, IncurredTransactionsWaitForTheirCommitAndThenEnterTheHistory) {
    start(player);
    economy().incurTransaction(begin(30));
    // Stays open: it is neither reported nor committed with the incurred one, nor found in the
    // history.
    begin(7);
    EXPECT_THAT(nextFrame(), IsEmpty());
    economy().commitIncurredTransactions();
    EXPECT_THAT(nextFrame(), ElementsAre("finished token:+30 @30"));
    // Setting a balance outright is booked as the difference, 12 - 30 = -18, and enters the
    // history as a migration.
    economy().setBalancesAndInventory({{"token", "12"}}, {}, {}, /*replace=*/true);
    EXPECT_THAT(nextFrame(), ElementsAre("finished token:-18 @12"));

    Answer<EconomyTransactionHistoryListener, EconomyRecords<EconomyTransactionRecord>> history;
    economy().getLocalVirtualTransactionHistory(history);
    ASSERT_EQ(await(history), std::nullopt);
    const auto& [records] = history.result;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->getStatus(), EconomyTransactionRecord::Status::FINISHED);
    EXPECT_TRUE(records[1]->isMigration());
}

TEST_F(EconomyTest, ATransferReachesItsReceiverWithAMessage) {
    const Player receiver = newPlayer();
    start(player);
    adjust(50);
    // The transaction's id later finds the receiver's message too.
    const std::string id = economy().beginTransferVirtualTransaction("Enjoy", EconomySnid::ANONYMOUS, receiver.qid);
    economy().transferVirtualCurrency(id, "token", 20);
    economy().commitTransaction(id);
    nextFrame();
    // Sends the transfer to the server, from which the receiver's start gets it.
    fetch();
    EXPECT_EQ(balance(), 30);

    start(receiver);
    EXPECT_EQ(balance(), 20);
    const auto message = economy().getPlayerMessage(id);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getType(), EconomyPlayerMessage::Type::PLAYER_TRANSFER);
    EXPECT_EQ(message->getSenderQid(), player.qid);
    EXPECT_TRUE(economy().hasUnacknowledgedPlayerMessages());
    EXPECT_TRUE(economy().acknowledgePlayerMessage(id));
    fetch();
    // restart() signs in `player` again, so the receiver has to be started once more.
    restart();
    start(receiver);
    EXPECT_FALSE(economy().hasUnacknowledgedPlayerMessages());
}

TEST_F(EconomyTest, ACouponPaysOnce) {
    start(player);
    java("Players.addCoupon", "HELLO", 25);
    const std::pair<const char*, Error> attempts[] = {
        {"HELLO", std::nullopt},
        {"HELLO", EconomyErrorCode::AlreadyUsedCouponCodeError},
        {"GOODBYE", EconomyErrorCode::InvalidCouponCodeError},
    };
    // The coupon pays 25 on the first try. The repeated and the unknown code fail with different
    // errors, and the balance stays 25.
    for (const auto& [code, error] : attempts) {
        Answer<EconomyApplyCouponListener, std::unique_ptr<EconomyTransactionRecord>> answer;
        economy().applyCoupon(code, answer);
        EXPECT_EQ(await(answer), error);
        EXPECT_EQ(balance(), 25);
    }
}

TEST_F(EconomyTest, CustomAttributesAreKeptByGroup) {
    using Attributes = Answer<EconomyCustomAttributesListener, EconomyCustomAttributes>;
    start(player);
    Attributes first, second, all, offline;
    // The bytes C3 A9 are one accented letter in UTF-8, which must survive the way to Java and
    // back. The character after the escape must not be a hex digit, or it would become part of it.
    economy().storeCustomAttribute("looks", "hat", "b\xC3\xA9ret", first);
    economy().storeCustomAttribute("habits", "hour", "9", second);
    economy().fetchAllCustomAttributes(all);
    // Only this answer is awaited, although `second` is read as well: the requests are expected to
    // be answered in the order in which they were made.
    ASSERT_EQ(await(all), std::nullopt);
    EXPECT_EQ(std::get<0>(second.result), (EconomyCustomAttributes{{"habits", {{"hour", "9"}}}}));
    EXPECT_EQ(std::get<0>(all.result),
              (EconomyCustomAttributes{{"habits", {{"hour", "9"}}}, {"looks", {{"hat", "b\xC3\xA9ret"}}}}));

    setOnline(false);
    economy().storeCustomAttribute("looks", "hat", "none", offline);
    EXPECT_EQ(await(offline), EconomyErrorCode::StoreCustomAttributesError);
}

TEST_F(EconomyTest, DiscardingDropsUnsentTransactionsButNoPurchase) {
    start(player);
    adjust(5);
    fetch();
    adjust(50);
    buy("tokens_10");

    Answer<EconomyStartupListener> tooFar, discarded;
    // Checkpoint 0 lies before the last sync, and what the server already has cannot be discarded.
    economy().discardLocalTransactions(0, tooFar);
    economy().discardLocalTransactions(economy().getLastSyncedCheckpoint(), discarded);
    EXPECT_EQ(await(tooFar), EconomyErrorCode::InvalidRevertCheckpointError);
    EXPECT_EQ(await(discarded), std::nullopt);
    // The synced 5 and the bought 10 remain, and only the unsent 50 are dropped.
    EXPECT_EQ(balance(), 15);
}

}  // namespace
}  // namespace QPX
