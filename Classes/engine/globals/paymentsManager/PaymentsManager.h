#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/globals/BaseGlobal.h"
#include "qpx/economy/EconomyEnums.h"

namespace engine {

class EconomySyncDelegate;
class SendaroEconomyDelegate;

/// Owns the player's tokens and the store's catalogue, on top of the economy service.
///
/// The service starts some time after the anonymous login. Until then the catalogue is empty, grants wait, and
/// nothing can be spent or bought. Every signal fires on the game thread.
class PaymentsManager : public BaseGlobal {
public:
    static constexpr const char* NON_PAYER_COHORT = "non_iap_payer";
    static constexpr const char* TOKEN_CURRENCY = "token";

    /// A package of the catalogue. Amounts have two decimals; the fields of a price that it lacks are empty.
    struct SendaroPaymentsItem {
        std::string localizedDescription;
        std::string description;
        std::string code;
        std::string name;
        std::string localizedName;
        std::string variantCode;
        std::string variantName;
        std::string variantDescription;
        std::string sku;
        std::string originalSku;
        std::string categoryCode;
        std::string campaignCode;
        std::string originalPriceAmount;
        std::string originalPriceCurrencyCode;
        std::string priceAmount;
        std::string priceCurrencyCode;
        std::string localizedPriceAmount;
        std::string localizedPriceCurrencyCode;
        std::string originalLocalizedPriceAmount;
        std::string originalLocalizedPriceCurrencyCode;
        std::string tokenAmount;
        std::string extraData;  ///< JSON text.
        std::string localizedDisplayPrice;

        /// The price as the store screen shows it.
        std::string getDisplayPrice() const;
    };

    /// A completed real-money purchase.
    struct SendaroPaymentsPurchasedItem {
        std::string itemCode;
        std::string transactionIdentifier;
        std::string receiptUser;
        std::string itemDescription;
        std::string localizedPriceAmount;
        std::string localizedPriceCurrencyCode;
        std::string priceAmount;
        std::string priceCurrencyCode;
        std::string itemName;
        std::string itemSku;
        std::string itemVariantCode;
        std::string itemExtraData;  ///< JSON text.
        std::string quantity;
        std::string receiptData;
        std::string receiptSignature;
    };

    PaymentsManager();
    ~PaymentsManager() override;

    void setupInitializationPhases(InitializationManagerComponent* component) override;
    bool hasStarted() const;

    /// The balance for game logic: 0 before the start. It shows the game's own grants and spends at once.
    std::int64_t getRealTokenBalance() const;
    /// The balance for the screen: the last known one before the start.
    std::int64_t getDisplayTokenBalance() const;
    void grantTokenAmount(std::int64_t amount, const std::string& reason);
    /// False, with nothing spent, unless the balance covers it. The three texts say what the tokens were for.
    bool consumeTokenAmount(std::int64_t amount, const std::string& category, const std::string& subcategory,
                            const std::string& detail);
    /// The economy service has reported the end of a grant or a spend.
    void completeTransaction();
    /// Ends in `onBalanceSync` or `onBalanceSyncFailed`.
    void syncBalanceAndInventory();
    /// Keeps the service's balance for display at the next launch. Any thread may call it.
    static void storeTokenBalance();

    std::vector<SendaroPaymentsItem> getCatalog() const;
    /// Ends in `onPurchaseFinished`, `onPurchaseCancel`, `onPurchaseWarning` or `onPurchaseError`.
    void purchase(const std::string& itemCode);
    void completePurchase(const std::string& transactionId);
    bool isPlayerInCohort(const std::string& cohortCode) const;
    /// For analytics: whether a spend of `amount` was made with bought tokens. The economy must have started.
    std::string getLastPaymentPaidFreeStatus(std::int64_t amount) const;
    std::string getGameSkuId() const;
    int getInstallationSource() const;

    /// Leaves the present account as it is and opens another.
    void restartWithNewAccount(const std::string& qid, const std::string& accessToken, const std::string& accountQid,
                               const std::string& playerId, std::weak_ptr<ResultDelegate> callback);
    /// Opens another account and moves the present one's tokens into it. Before the start it never answers.
    void mergeIntoAccount(const std::string& qid, const std::string& playerId, const std::string& accessToken,
                          std::weak_ptr<ResultDelegate> callback);

    /// Gives a new player the first tokens, as soon as the economy has started and the experiments are known.
    void performInitialTokenGrantOnStartup();
    /// Once nothing is left to decide about that grant, this also pays those that have been waiting.
    void tryPerformInitialTokenGrantOnStartupIfNeeded();

    /// Carries whether the start succeeded.
    const SignalDispatcher<bool>& getStartupSignal() const;
    const SignalDispatcher<>& onTransactionFailed() const;
    const SignalDispatcher<>& onTransactionWarning() const;
    const SignalDispatcher<>& onTransactionFinished() const;
    const SignalDispatcher<>& onRestoreNonConsumablePurchasesInitiated() const;
    const SignalDispatcher<>& onRestoreNonConsumablePurchasesError() const;
    /// These four carry the item's code.
    const SignalDispatcher<std::string>& onPurchaseCancel() const;
    const SignalDispatcher<std::string>& onPurchaseWarning() const;
    const SignalDispatcher<std::string>& onPurchaseError() const;
    const SignalDispatcher<std::string>& onPurchaseSuccessPendingGrant() const;
    const SignalDispatcher<SendaroPaymentsPurchasedItem>& handlePurchase() const;
    const SignalDispatcher<SendaroPaymentsPurchasedItem>& onPurchaseFinished() const;
    const SignalDispatcher<std::string>& onSyncFailed() const;
    const SignalDispatcher<bool>& onSync() const;
    const SignalDispatcher<>& onBalanceSyncFailed() const;
    const SignalDispatcher<>& onBalanceSync() const;

private:
    class EconomyStartupDelegate;
    class EconomyAccountDelegate;
    class EconomySwitchAccountsDelegate;
    class EconomyMergeDelegate;

    struct Account {
        QPX::EconomySnid network = QPX::EconomySnid::ANONYMOUS;
        std::string playerId;
        std::string qid;
        std::string accessToken;
    };

    struct Grant {
        std::int64_t amount;
        std::string reason;
    };

    void initialize();
    void initializeEconomyManager();
    void onAuthReadyListener(const std::string& status);
    void startup();
    void onExperimentsFetched();
    void completeMerge();

    void commit(const std::string& transactionId, std::int64_t balanceChange);
    void reportBalanceMismatch(std::int64_t actual) const;

    std::unique_ptr<SendaroEconomyDelegate> mEconomyDelegate;
    std::unique_ptr<EconomySyncDelegate> mSyncDelegate;
    std::unique_ptr<EconomyStartupDelegate> mStartupDelegate;
    std::unique_ptr<EconomySwitchAccountsDelegate> mSwitchAccountsDelegate;
    std::unique_ptr<EconomyMergeDelegate> mMergeDelegate;

    std::shared_ptr<ResultDelegate> mMergeContinuation;
    std::weak_ptr<ResultDelegate> mMergeResultCallback;
    Account mMergeSource;

    std::vector<Grant> mWaitingGrants;
    int mPendingTransactions = 0;
    std::int64_t mExpectedBalance = 0;  ///< Once the pending transactions have ended.
};

}  // namespace engine
