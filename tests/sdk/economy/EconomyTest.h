/*
 * Gives the economy tests a running economy, a log of its delegate calls and short helpers for the
 * usual steps. start() tears down what ran before, initializes the manager with `events` as its
 * delegate and waits for the startup to be answered. Transactions are then begun and committed,
 * nextFrame() runs the pending host work and hands out the events, and fetch() syncs with the
 * server. Requests are answered through an Answer, which await() polls until its flag is set.
 */
#pragma once

#include <atomic>
#include <mutex>
#include <optional>
#include <tuple>

#include "qpx/economy/EconomyManager.h"
#include "support/HostTest.h"

namespace QPX {

/// Keeps the one answer that a request gets.
template <class Listener, class... Result>
class Answer : public Listener {
public:
    // `arrived` is set last: the store to the atomic makes the result visible to a thread that
    // sees the flag. The flag is never reset, so every request needs an Answer of its own.
    void onSuccess(Result... values, void*) override {
        result = {std::move(values)...};
        arrived = true;
    }

    void onError(EconomyErrorCode code, const std::string& text, void*) override {
        error = code;
        message = text;
        arrived = true;
    }

    std::atomic<bool> arrived = false;
    std::tuple<Result...> result;
    // Stays empty on success, so await() returning std::nullopt means that the request went well.
    std::optional<EconomyErrorCode> error;
    std::string message;
};

/// Writes down what the economy reports, with the balance that it shows at that moment. Syncs are left out: they come
/// from the background.
class EventLog : public EconomyDelegate {
public:
    using Record = std::unique_ptr<EconomyTransactionRecord>;
    using Purchase = std::unique_ptr<EconomyRealMoneyPurchase>;
    using Text = const std::string&;

    void onTransactionFailed(Record, EconomyErrorCode code, Text, void*) override { add("failed " + number(code)); }
    void onTransactionWarning(Record record, void*) override { add(record ? "doubtful" : "doubtful null"); }
    void onTransactionFinished(Record record, void*) override { add("finished " + record->getEconomyDigest()); }
    void onRestoreNonConsumablePurchasesInitiated(void*) override { add("restoring"); }
    void onRestoreNonConsumablePurchasesError(EconomyErrorCode code, Text, void*) override {
        add("not restored " + number(code));
    }
    void onPurchaseCancel(Text item, void*) override { add("cancelled " + item); }
    void onPurchaseWarning(Text item, void*) override { add("warning " + item); }
    void onPurchaseSuccessPendingGrant(Text item, void*) override { add("pending " + item); }
    void onPurchaseError(Text item, EconomyErrorCode code, Text, void*) override {
        add("error " + item + " " + number(code));
    }
    // Syncs only touch atomic counters, because mEvents has no lock.
    void onSyncFailed(EconomyErrorCode, Text, void*) override { ++failedSyncs; }
    void onSync(bool, void*) override { ++syncs; }

    // Keeps the purchase so that a test can inspect it or finish it later. The return value tells
    // the economy whether the game accepts it.
    bool handlePurchase(Purchase purchase, Text item, void*) override {
        lastPurchase = std::move(purchase);
        add("offered " + item);
        return acceptsPurchases;
    }

    void onPurchaseFinished(Purchase purchase, void*) override { add("bought " + purchase->getItemCode()); }

    // Empties the log as well, so no event is handed out twice.
    std::vector<std::string> take() { return std::exchange(mEvents, {}); }

    bool acceptsPurchases = true;
    Purchase lastPurchase;
    std::atomic<int> syncs = 0;
    std::atomic<int> failedSyncs = 0;

private:
    static std::string number(EconomyErrorCode code) { return std::to_string(static_cast<int>(code)); }

    // The balance is read during the callback, so "bought tokens_100 @150" proves that the credit
    // came before the report.
    void add(const std::string& event) {
        mEvents.push_back(event + " @" +
                          std::to_string(EconomyManager::getSharedManager()->getVirtualBalance("token")));
    }

    std::vector<std::string> mEvents;
};

/// The economy of one anonymous player. Background syncs are off, so only `fetch` and `start` talk to the server.
class EconomyTest : public support::HostTest {
protected:
    using Error = std::optional<EconomyErrorCode>;

    struct Player {
        std::string qid;
        std::string token;
        std::string id;
    };

    ~EconomyTest() override { stopHost(); }  // No thread may be left calling the delegate.

    static EconomyManager& economy() { return *EconomyManager::getSharedManager(); }

    static Player newPlayer() {
        const Json::Value login = support::java("Players.newAnonymous");
        return {login["qid"].asString(), login["token"].asString(), login["qid"].asString()};
    }

    // Asks the test server directly, so unsent local transactions do not count here, whereas
    // balance() includes them.
    static long long onServer(const Player& player) { return support::java("Players.tokens", player.id).asInt64(); }
    static long long balance() { return economy().getVirtualBalance("token"); }
    // Needs initialize() first, as there is no catalog before it. An unknown code gives null.
    static std::unique_ptr<EconomyItem> item(const std::string& code) {
        return economy().getCatalog()->getItemByCode(code);
    }

    // A timeout marks the test as failed but does not end it, and the error returned is then still
    // empty.
    template <class AnyAnswer>
    Error await(AnyAnswer& answer) {
        EXPECT_TRUE(waitUntil([&answer] { return answer.arrived.load(); }));
        return answer.error;
    }

    void initialize() {
        economy().initialize(events, "1.0", 1234567, 3, EconomyInstallationSource::GOOGLE_PLAY_STORE,
                             setting("economyKey"));
        economy().allowOfflineAccountCreation({"token"}, {}, {});
        economy().disableTimers();
    }

    // Returns the error instead of asserting, for tests that expect a refusal. It does not
    // initialize, so the caller must.
    Error tryStart(const Player& who) {
        Answer<EconomyStartupListener> answer;
        economy().startup(EconomySnid::ANONYMOUS, who.qid, who.token, who.qid, who.id, -1, -1, -1, answer);
        return await(answer);
    }

    void start(const Player& who) {
        // Lets start() be called while another player is active. Committed transactions are still
        // finished during this call.
        economy().tearDown();
        initialize();
        // A fatal assertion leaves only this function, so the calling test goes on after a failed
        // start.
        ASSERT_EQ(tryStart(who), std::nullopt);
    }

    void restart() {
        restartHost();
        // Signs in `player` again, whoever was active before.
        start(player);
    }

    Error fetch() {
        Answer<EconomyRequestListener> answer;
        economy().fetchPlayerDetails(answer);
        return await(answer);
    }

    /// An open transaction that gives tokens, or takes them.
    static std::string begin(long long change) {
        const std::string id = economy().beginVirtualTransaction("test");
        // The sign picks the call, and the amount passed on is never negative: begin(-30) reduces
        // by 30. The transaction stays open until the caller commits it.
        if (change >= 0) {
            economy().grantVirtualCurrency(id, "token", change);
        } else {
            economy().reduceVirtualCurrency(id, "token", -change);
        }
        return id;
    }

    /// Lets a frame pass, and answers what the delegate has heard since the last call.
    std::vector<std::string> nextFrame() {
        runHostWork();
        return events.take();
    }

    void adjust(long long change) {
        economy().commitTransaction(begin(change));
        // Drops the events, so later checks see only what follows.
        nextFrame();
    }

    std::vector<std::string> buy(const std::string& code) {
        // Dereferences the item, so the code must be in the catalog.
        economy().purchase(*item(code), {});
        return nextFrame();
    }

    EventLog events;
    const Player player = newPlayer();
};

}  // namespace QPX
