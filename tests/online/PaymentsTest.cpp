/*
 * Checks the token purse and the shop against a simulated economy service. The game shows a grant
 * or a spend at once while the service follows as the transaction runs, so tests compare the
 * game's balance with the service's ledger before and after step() or settle(). If the two
 * disagree when a transaction ends, and nothing in flight explains it, the service's figure is
 * taken and the mismatch is tracked. Other tests hold or fail requests to see that the first grant
 * of 50 tokens is neither lost nor repeated.
 */
#include "engine/globals/TrackManager.h"
#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "engine/globals/paymentsManager/SendaroEconomyDelegate.h"
#include "online/AccountTest.h"
#include "qpx/economy/EconomyManager.h"
#include "support/Outbox.h"

namespace engine {
namespace {

using namespace support;
using namespace testing;
using Item = PaymentsManager::SendaroPaymentsItem;
using Purchase = PaymentsManager::SendaroPaymentsPurchasedItem;

class PaymentsTest : public AccountTest {
protected:
    static PaymentsManager& payments() { return globals().getPaymentsManager(); }
    static std::int64_t balance() { return payments().getRealTokenBalance(); }
    // False means that the spend was refused and the balance is unchanged. The fixed words come
    // back in the sync request as "outflow/moves/level/3".
    static bool spend(int amount) { return payments().consumeTokenAmount(amount, "moves", "level", "3"); }

    /// What the economy service itself holds.
    static long long ledger() { return QPX::EconomyManager::getSharedManager()->getVirtualBalance("token"); }

    /// Boots as far as the first screen, with the requests that match kept waiting until `server.heal()`.
    void bootHolding(const std::string& match) {
        // The fault has to be in place before boot(), which sends the requests it is meant to
        // hold.
        server.fail(match, Fault::Held);
        boot();
    }

    /// "expected/actual" for each mismatch that has been tracked.
    static std::vector<std::string> mismatches() {
        std::vector<std::string> rows;
        // Looks at events still pending in the track manager, so the tests ask before they call
        // settle().
        for (const Json::Value& event : globals().getTrackManager().getPendingEvents()) {
            if (event["phylum"] == "currency_oos")
                rows.push_back(event["class"].asString() + "/" + event["family"].asString());
        }
        return rows;
    }
};

TEST_F(PaymentsTest, ANewPlayerGetsFiftyTokensOnceAndSpendsAndBuysMore) {
    boot();
    EXPECT_EQ(auth().getCurrentUserPlayerID(), auth().getCurrentUserAnonQID());
    EXPECT_EQ(countRequests("/playerid/assign"), 1);
    EXPECT_EQ(balance(), 50);
    restart();
    EXPECT_EQ(balance(), 50);

    EXPECT_TRUE(spend(20));
    EXPECT_EQ(balance(), 30);
    // 50 less 20 leaves 30, so 40 is refused as a whole and the ledger below stays at 30.
    EXPECT_FALSE(spend(40));
    settle();
    EXPECT_EQ(ledger(), 30);
    EXPECT_TRUE(payments().isPlayerInCohort(PaymentsManager::NON_PAYER_COHORT));
    EXPECT_EQ(payments().getLastPaymentPaidFreeStatus(20), "mixed_spend");

    Recorder handed(payments().handlePurchase());
    Recorder finished(payments().onPurchaseFinished());
    payments().purchase("tokens_100");
    settle();
    // The 30 left over plus the 100 bought.
    EXPECT_EQ(balance(), 130);
    EXPECT_EQ(handed.count(), 1);
    EXPECT_THAT(finished.calls(),
                ElementsAre(AllOf(Field(&Purchase::itemCode, "tokens_100"), Field(&Purchase::priceAmount, "6.99"),
                                  Field(&Purchase::priceCurrencyCode, "USD"), Field(&Purchase::quantity, "1"))));
    EXPECT_FALSE(payments().isPlayerInCohort(PaymentsManager::NON_PAYER_COHORT));
    EXPECT_EQ(payments().getLastPaymentPaidFreeStatus(20), "paid_spend");
    EXPECT_THAT(outbox(*this, "install", "event"), Contains("purchase")) << "the install tracker hears of it";

    // Empties the purse exactly, so that the restart can show that a balance of 0 doesn't bring
    // the first 50 tokens again.
    EXPECT_TRUE(spend(130));
    restart();
    EXPECT_EQ(balance(), 0) << "an empty purse is not a new player";
    // Neither the economy key nor the session's access token may appear in the log.
    EXPECT_THAT(log(), Not(AnyOf(HasSubstr(setting("economyKey")), HasSubstr(auth().getSessionAccessToken()))));
}

TEST_F(PaymentsTest, OverlappingTransactionsShowAtOnceAndAreNoMismatch) {
    boot();
    Recorder finished(payments().onTransactionFinished());
    payments().grantTokenAmount(10, "Level Mastery");
    runHostWork();  // The service has ended it, but the game has not heard yet.
    EXPECT_TRUE(spend(25));
    payments().grantTokenAmount(5, "Gift");
    // The game counts all three at once: 50 + 10 - 25 + 5 = 40. The service has worked through the
    // first grant alone and holds 60.
    EXPECT_EQ(balance(), 40);
    EXPECT_EQ(ledger(), 60);

    step(3);
    EXPECT_EQ(finished.count(), 3);
    EXPECT_EQ(ledger(), 40);
    // When the first grant ends, the service's 60 differs from the 40 on show, but the two
    // transactions still under way account for the gap, so it must not be tracked.
    EXPECT_THAT(mismatches(), IsEmpty());
    settle();
    EXPECT_THAT(server.requests("/economy/sync"),
                AllOf(Contains(Field(&Exchange::body, HasSubstr("\"inflow/Level Mastery/Level Mastery/\""))),
                      Contains(Field(&Exchange::body, HasSubstr("\"outflow/moves/level/3\"")))));
}

TEST_F(PaymentsTest, TheServicesBalanceWinsAMismatchWhichIsTracked) {
    boot();
    payments().grantTokenAmount(10, "Gift");
    // Ends the transaction by hand before the service has booked it. The game expects 60, is told
    // 50, takes the 50 and tracks "60/50".
    payments().completeTransaction();  // While the service still answers 50.
    EXPECT_EQ(balance(), 50);
    EXPECT_THAT(mismatches(), ElementsAre("60/50"));
}

TEST_F(PaymentsTest, BeforeTheStartNothingIsSoldAndGrantsWaitBehindTheInitialOne) {
    bootHolding("/economy/sync");
    ASSERT_FALSE(payments().hasStarted());
    Recorder started(payments().getStartupSignal());
    // The display already shows the 50 tokens to come, while the real balance stays 0 and even a
    // spend of 1 is refused.
    EXPECT_EQ(payments().getDisplayTokenBalance(), 50);
    EXPECT_EQ(balance(), 0);
    EXPECT_THAT(payments().getCatalog(), IsEmpty());
    EXPECT_FALSE(spend(1));
    payments().grantTokenAmount(7, "Login Streak");
    payments().grantTokenAmount(3, "Level Mastery");

    server.heal();
    settle();
    EXPECT_THAT(started.calls(), ElementsAre(true));
    // A repeated call must grant nothing more: 50 + 7 + 3 is 60, and a second first grant would
    // make it 110.
    payments().tryPerformInitialTokenGrantOnStartupIfNeeded();
    EXPECT_EQ(balance(), 60);

    restartHost();
    bootHolding("/economy/sync");
    ASSERT_FALSE(payments().hasStarted());
    // In a later run the display shows the last known balance, not the 50 of a new player.
    EXPECT_EQ(payments().getDisplayTokenBalance(), 60);
    server.heal();
}

TEST_F(PaymentsTest, TheInitialGrantOutlastsAFirstRunThatEndedTooEarly) {
    // The first run is killed while its sync is still waiting, so the grant can't have been
    // confirmed. The next run has to give it, and once only.
    runAndKill([&] { bootHolding("/economy/sync"); });
    boot();
    EXPECT_EQ(balance(), 50);
}

TEST_F(PaymentsTest, EveryPurchaseEndsInExactlyOneOutcome) {
    boot();
    Recorder cancelled(payments().onPurchaseCancel());
    Recorder failed(payments().onPurchaseError());
    Recorder finished(payments().onPurchaseFinished());
    // The first pair names the type that the two braced ones take on. The code "gold" ends as an
    // error although its dialog is accepted.
    for (const auto& [answer, code] : {std::pair{"cancel", "tokens_10"}, {"fail", "tokens_50"}, {"accept", "gold"}}) {
        answerDialog("purchase", answer);
        payments().purchase(code);
        settle();
    }
    EXPECT_THAT(cancelled.calls(), ElementsAre("tokens_10"));
    EXPECT_THAT(failed.calls(), ElementsAre("tokens_50", "gold"));
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(balance(), 50);
}

TEST_F(PaymentsTest, APurchaseWithoutARecordIsStillSignalled) {
    boot();
    SendaroEconomyDelegate delegate;
    Recorder finished(delegate.onPurchaseFinished());
    // Calls the delegate directly, first with no purchase at all and then with an empty one. Both
    // have to be signalled, with an empty price, so that a listener waiting for the outcome gets
    // one.
    delegate.onPurchaseFinished(nullptr, nullptr);
    delegate.onPurchaseFinished(std::make_unique<QPX::EconomyRealMoneyPurchase>(), nullptr);
    step();
    EXPECT_THAT(finished.calls(), AllOf(SizeIs(2), Each(Field(&Purchase::priceAmount, ""))));
}

TEST_F(PaymentsTest, TheCatalogueShowsPackagesWithTheirPrices) {
    boot();
    const std::vector<Item> catalog = payments().getCatalog();
    ASSERT_THAT(catalog, Not(IsEmpty()));
    Item item = catalog.front();
    EXPECT_EQ(item.code, "tokens_10");
    EXPECT_EQ(item.tokenAmount, "10");
    EXPECT_EQ(item.localizedPriceAmount, "0.99");

    // A display price from the shop is used with its space removed. Once it is cleared, the price
    // is put together from the amount instead.
    item.localizedDisplayPrice = "US$ 0.99";
    EXPECT_EQ(item.getDisplayPrice(), "US$0.99");
    item.localizedDisplayPrice.clear();
    EXPECT_EQ(item.getDisplayPrice(), "$0.99");
}

TEST_F(PaymentsTest, ABalanceSyncReportsBothWays) {
    boot();
    Recorder synced(payments().onBalanceSync());
    Recorder failed(payments().onBalanceSyncFailed());
    // With the stored value gone, the 50 found afterwards can only have been written by the sync.
    storage().remove("token_balance");
    payments().syncBalanceAndInventory();
    settle();
    EXPECT_EQ(storage().getLong("token_balance"), 50);

    goOnline(false);
    payments().syncBalanceAndInventory();
    settle();
    EXPECT_EQ(synced.count(), 1);
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(PaymentsTest, EachMergeCarriesTheTokensOverAndAnswersItsOwnCaller) {
    boot();
    const User other = server.anonymousUser();
    // The other account already has a player id before the merge begins.
    server.setPlayerId(other, other.qid);
    Recorder<int, std::string> first, second;
    payments().mergeIntoAccount(other.qid, other.qid, other.token, first.delegate());
    // Granted while the merge is still under way, so it must reach the merged account: 50 + 5 =
    // 55. A first grant for that account as well would give 105.
    payments().grantTokenAmount(5, "Between two accounts");
    settle();
    payments().tryPerformInitialTokenGrantOnStartupIfNeeded();
    settle();
    EXPECT_EQ(QPX::EconomyManager::getSharedManager()->getPlayerId(), other.qid);
    EXPECT_EQ(balance(), 55);

    server.fail("/economy/merge", Fault::Error);
    const User third = server.anonymousUser();
    payments().mergeIntoAccount(third.qid, third.qid, third.token, second.delegate());
    settle();
    // Each recorder holds one answer, so the failed second merge hasn't reported to the first
    // caller again.
    EXPECT_THAT(first.calls(), ElementsAre(FieldsAre(0, "success")));
    EXPECT_THAT(second.calls(), ElementsAre(FieldsAre(1, Not(IsEmpty()))));
}

}  // namespace
}  // namespace engine
