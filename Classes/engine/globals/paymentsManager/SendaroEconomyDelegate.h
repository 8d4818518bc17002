#pragma once

#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "qpx/economy/EconomyListeners.h"

namespace engine {

/// Turns the economy service's events, which arrive on Java threads, into signals on the game thread.
class SendaroEconomyDelegate : public QPX::EconomyDelegate, public virtual Liveness {
public:
    using PurchasedItem = PaymentsManager::SendaroPaymentsPurchasedItem;
    using Transaction = std::unique_ptr<QPX::EconomyTransactionRecord>;
    using Purchase = std::unique_ptr<QPX::EconomyRealMoneyPurchase>;

    /// All fields are empty for null.
    static PurchasedItem makeFlat(const QPX::EconomyRealMoneyPurchase* purchase);

    void onTransactionFailed(Transaction, QPX::EconomyErrorCode, const std::string& message, void*) override;
    void onTransactionWarning(Transaction, void*) override;
    void onTransactionFinished(Transaction, void*) override;
    void onRestoreNonConsumablePurchasesInitiated(void*) override;
    void onRestoreNonConsumablePurchasesError(QPX::EconomyErrorCode, const std::string& message, void*) override;
    void onPurchaseCancel(const std::string& itemCode, void*) override;
    void onPurchaseWarning(const std::string& itemCode, void*) override;
    void onPurchaseSuccessPendingGrant(const std::string& itemCode, void*) override;
    void onPurchaseError(const std::string& itemCode, QPX::EconomyErrorCode, const std::string&, void*) override;
    bool handlePurchase(Purchase purchase, const std::string& itemCode, void*) override;
    void onPurchaseFinished(Purchase purchase, void*) override;
    void onSyncFailed(QPX::EconomyErrorCode, const std::string& message, void*) override;
    void onSync(bool balancesChanged, void*) override;

    const SignalDispatcher<>& onTransactionFailed() const { return mTransactionFailedSignal; }
    const SignalDispatcher<>& onTransactionWarning() const { return mTransactionWarningSignal; }
    const SignalDispatcher<>& onTransactionFinished() const { return mTransactionFinishedSignal; }
    const SignalDispatcher<>& onRestoreNonConsumablePurchasesInitiated() const { return mRestoreInitiatedSignal; }
    const SignalDispatcher<>& onRestoreNonConsumablePurchasesError() const { return mRestoreErrorSignal; }
    const SignalDispatcher<std::string>& onPurchaseCancel() const { return mPurchaseCancelSignal; }
    const SignalDispatcher<std::string>& onPurchaseWarning() const;
    const SignalDispatcher<std::string>& onPurchaseError() const;
    const SignalDispatcher<std::string>& onPurchaseSuccessPendingGrant() const { return mPendingGrantSignal; }
    const SignalDispatcher<PurchasedItem>& handlePurchase() const { return mHandlePurchaseSignal; }
    const SignalDispatcher<PurchasedItem>& onPurchaseFinished() const { return mPurchaseFinishedSignal; }
    const SignalDispatcher<std::string>& onSyncFailed() const { return mSyncFailedSignal; }
    const SignalDispatcher<bool>& onSync() const { return mSyncSignal; }

private:
    template <typename... Args>
    void post(SignalDispatcher<Args...>& signal, const Args&... args);
    void postTransactionEnd(SignalDispatcher<>& signal);

    SignalDispatcher<> mTransactionFailedSignal;
    SignalDispatcher<> mTransactionWarningSignal;
    SignalDispatcher<> mTransactionFinishedSignal;
    SignalDispatcher<> mRestoreInitiatedSignal;
    SignalDispatcher<> mRestoreErrorSignal;
    SignalDispatcher<std::string> mPurchaseCancelSignal;
    SignalDispatcher<std::string> mPurchaseWarningSignal;
    SignalDispatcher<std::string> mPurchaseErrorSignal;
    SignalDispatcher<std::string> mPendingGrantSignal;
    SignalDispatcher<PurchasedItem> mHandlePurchaseSignal;
    SignalDispatcher<PurchasedItem> mPurchaseFinishedSignal;
    SignalDispatcher<std::string> mSyncFailedSignal;
    SignalDispatcher<bool> mSyncSignal;
};

}  // namespace engine
