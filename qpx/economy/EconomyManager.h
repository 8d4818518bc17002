#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "qpx/economy/EconomyCatalog.h"
#include "qpx/economy/EconomyCohort.h"
#include "qpx/economy/EconomyCurrency.h"
#include "qpx/economy/EconomyGood.h"
#include "qpx/economy/EconomyListeners.h"
#include "qpx/economy/EconomyPlayerMessage.h"
#include "qpx/jni/References.h"

namespace QPX {

/// The native face of the economy service: currencies, the catalogue, store purchases and transactions.
///
/// Every operation is one call on the Java manager, from any thread. If Java throws, an operation answers the empty
/// value of its type, and one that takes a request's listener calls its `onError` with `UnknownError`.
class EconomyManager {
public:
    using Balances = std::map<std::string, long long>;
    using Inventory = std::map<std::string, int>;
    using Texts = std::map<std::string, std::string>;

    /// Never null, and never destroyed.
    static EconomyManager* getSharedManager();

    /// A handle on a Java manager object, made as a record's handle is. Its operations still go to the shared
    /// manager; only `javaPeer` answers from the object that it was given. Copies share that object.
    explicit EconomyManager(JavaObject javaObject) : mPeer(makeGlobalRef(javaObject)) {}
    EconomyManager(const EconomyManager&) = default;
    EconomyManager& operator=(const EconomyManager&) = default;
    virtual ~EconomyManager() = default;

    /// Null for the shared manager.
    JavaObject javaPeer() const { return mPeer; }

    // Life cycle. Nothing is enforced on this side; the order is initialize, startup, use, tearDown.
    void initialize(EconomyDelegate& delegate, const std::string& version, int gameId, int gameSkuId,
                    EconomyInstallationSource source, const std::string& appKey);
    void allowOfflineAccountCreation(const std::vector<std::string>& currencyCodes, const Balances& balances,
                                     const Inventory& inventory);
    void disallowOfflineAccountCreation();
    /// The two numbers time the background sync, in seconds; negative ones leave the defaults.
    void startup(EconomySnid snid, const std::string& snuid, const std::string& accessToken, const std::string& qid,
                 const std::string& playerId, double syncDelay, double syncInterval, EconomyStartupListener& listener);
    void startup(EconomySnid snid, const std::string& snuid, const std::string& accessToken, const std::string& qid,
                 const std::string& playerId, double syncDelay, double syncInterval, int checkpoint,
                 EconomyStartupListener& listener);
    /// Moves the holdings of the named account into the started one.
    void merge(EconomySnid snid, const std::string& playerId, const std::string& qid, const std::string& accessToken,
               EconomyStartupListener& listener);
    void discardLocalTransactions(int checkpoint, EconomyStartupListener& listener);
    bool hasStarted() const;
    void stop();
    void close();
    void tearDown();

    // Configuration.
    void enableLogging();
    void disableLogging();
    void setUseTestEnvironment(EconomyTestEnvironment environment);
    void setUseDeveloperMode(bool enabled);
    void setClientTime(const std::string& time);
    void setUseCurrentClientTime(bool enabled);
    void setTrackSnid(EconomySnid snid);
    void setTrackClientId(int clientId);
    void setEventSenderDelay(long long delay);
    void overrideDefaultRuntimeValues();
    void handleCatalogVersion(const std::string& version);
    void incrementCounter(const std::string& name, int by);
    void setPushNotificationContactToken(const std::string& token);
    std::string getPushNotificationContactToken() const;
    bool isAirplaneMode() const;
    int getActivityRequestCode() const;

    // Identity.
    int getGameId() const;
    int getGameSkuId() const;
    std::string getApplicationVersion() const;
    std::string getClientReceiptKey() const;
    EconomySnid getSnid() const;
    std::string getSnuid() const;
    std::string getQid() const;
    std::string getServerQid() const;
    std::string getPlayerId() const;

    // Syncing with the server.
    void fetchCatalog(EconomyRequestListener& listener);
    void fetchCurrenciesAndGoods(EconomyRequestListener& listener);
    void fetchPlayerDetails(EconomyRequestListener& listener);
    void discardServerTransactionsAndCommitIncurred(EconomyRequestListener& listener);
    int getLastSyncedCheckpoint() const;
    int getCurrentCheckpoint() const;
    void startSyncTimer(double delay, double interval);
    void stopSyncTimer();
    void disableTimers();
    void reenableTimers();

    // The catalogue.
    std::unique_ptr<EconomyCatalog> getCatalog() const;
    std::unique_ptr<EconomyCurrency> getCurrency(const std::string& code) const;
    EconomyRecords<EconomyCurrency> getCurrencies() const;
    EconomyRecords<EconomyGood> getGoods() const;
    EconomyRecords<EconomyGood> getGoods(const std::string& type) const;
    std::unique_ptr<EconomyGood> getGoodByCode(const std::string& code) const;
    EconomyRecords<EconomyCohort> getCohorts() const;
    std::string getPriceInStoreLocale(double amount, const std::string& currencyCode) const;
    std::string getPriceInStoreLocale(const EconomyPrice& price) const;
    bool shouldOfferForPurchase(const EconomyItem& item) const;

    // Balances and inventory.
    long long getVirtualBalance(const std::string& currencyCode) const;
    long long getVirtualBalanceFromRealSpend(const std::string& currencyCode) const;
    Balances getVirtualBalances() const;
    Balances getVirtualBalancesFromRealSpend() const;
    int getQuantityInInventory(const std::string& goodCode) const;
    Inventory getFullInventory() const;
    /// Whether the account covers an open transaction, counting commits that the balance does not show yet.
    bool checkBalance(const std::string& transactionId) const;
    bool checkBalance(const EconomyItem& item, int quantity) const;
    bool checkBalance(const EconomyItem& item, const std::string& currencyCode, int quantity) const;
    void setBalancesAndInventory(const Texts& balances, const Texts& inventory, const Texts& loanSeconds, bool replace);

    // Store purchases. Their outcome goes to the delegate.
    void purchase(const EconomyItem& item, const Texts& extras);
    void finishPurchase(const std::string& transactionId);
    void finishPurchase(const EconomyRealMoneyPurchase& purchase);
    void restoreNonConsumablePurchases();

    // Transactions made from a catalogue item; each answers the transaction's id.
    std::string purchaseVirtual(const EconomyItem& item, const std::string& currencyCode, int quantity);
    std::string rewardVirtual(const EconomyItem& item, int quantity);
    std::string spendVirtual(const EconomyItem& item, int quantity);
    std::string exchangeVirtual(const EconomyItem& item, int quantity);

    // Transactions made by hand: begin, adjust, commit.
    std::string beginVirtualTransaction(const std::string& name);
    bool beginVirtualTransaction(const std::string& name, const std::string& transactionId);
    std::string beginTransferVirtualTransaction(const std::string& name, EconomySnid snid, long long receiverId);
    std::string beginTransferVirtualTransaction(const std::string& name, EconomySnid snid,
                                                const std::string& receiverId);
    void grantVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, long long amount);
    void reduceVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, long long amount);
    void transferVirtualCurrency(const std::string& transactionId, const std::string& currencyCode, long long amount);
    void grantGood(const std::string& transactionId, const std::string& goodCode, int quantity);
    void grantGoodForDuration(const std::string& transactionId, const std::string& goodCode, long long seconds);
    void removeGood(const std::string& transactionId, const std::string& goodCode, int quantity);
    void transferGood(const std::string& transactionId, const std::string& goodCode, int quantity);
    /// The balance changes between frames, just before the delegate hears of the transaction's end.
    void commitTransaction(const std::string& transactionId);
    void incurTransaction(const std::string& transactionId);
    void commitIncurredTransactions();

    // History.
    void getLocalVirtualTransactionHistory(EconomyTransactionHistoryListener& listener);
    void getLocalRealTransactionHistory(EconomyTransactionHistoryListener& listener);
    void fetchRealMoneyPurchaseHistory(EconomyRealMoneyPurchaseHistoryListener& listener);

    // Player messages.
    EconomyRecords<EconomyPlayerMessage> getAllPlayerMessages() const;
    EconomyRecords<EconomyPlayerMessage> getPlayerMessages(bool acknowledged) const;
    std::unique_ptr<EconomyPlayerMessage> getPlayerMessage(const std::string& code) const;
    bool acknowledgePlayerMessage(const std::string& code);
    bool hasUnacknowledgedPlayerMessages() const;

    // Incentives, coupons and custom attributes.
    void prepareIncentive(const EconomyItem& item, const std::string& json, EconomyRequestListener& listener);
    void applyIncentive(const EconomyItem& item, const std::string& json, EconomyRequestListener& listener);
    void applyCoupon(const std::string& code, EconomyApplyCouponListener& listener);
    void fetchAllCustomAttributes(EconomyCustomAttributesListener& listener);
    void fetchCustomAttributes(const std::string& group, EconomyCustomAttributesListener& listener);
    void storeCustomAttribute(const std::string& group, const std::string& name, const std::string& value,
                              EconomyCustomAttributesListener& listener);

private:
    EconomyManager() = default;

    SharedRef mPeer;
};

}  // namespace QPX
