#include "engine/globals/paymentsManager/SendaroEconomyDelegate.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/InstallTrackerManager.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/PaymentsRecords.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"
#include "qpx/economy/EconomyManager.h"

namespace engine {
namespace {

void reportToInstallTracker(const QPX::EconomyRealMoneyPurchase& purchase) {
    if (!QPX::EconomyManager::getSharedManager()->hasStarted()) return;
    if (const auto item = findCatalogItem(purchase.getItemCode())) {
        globals().getInstallTrackerManager().logCompletePurchase(*item, purchase);
    }
}

}  // namespace

template <typename... Args>
void SendaroEconomyDelegate::post(SignalDispatcher<Args...>& signal, const Args&... args) {
    UIUtilities::runOnUiThread(this, [&signal, args...] { signal(args...); });
}

void SendaroEconomyDelegate::postTransactionEnd(SignalDispatcher<>& signal) {
    UIUtilities::runOnUiThread(this, [&signal] {
        // First, so that the listeners see the settled balance.
        globals().getPaymentsManager().completeTransaction();
        signal();
    });
}

SendaroEconomyDelegate::PurchasedItem SendaroEconomyDelegate::makeFlat(const QPX::EconomyRealMoneyPurchase* purchase) {
    return purchase ? readPurchase(*purchase) : PurchasedItem{};
}

void SendaroEconomyDelegate::onTransactionFailed(Transaction, QPX::EconomyErrorCode, const std::string& message,
                                                 void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onTransactionFailed: " << message;
    postTransactionEnd(mTransactionFailedSignal);
}

void SendaroEconomyDelegate::onTransactionWarning(Transaction, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onTransactionWarning";
    postTransactionEnd(mTransactionWarningSignal);
}

void SendaroEconomyDelegate::onTransactionFinished(Transaction, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onTransactionFinished";
    postTransactionEnd(mTransactionFinishedSignal);
}

void SendaroEconomyDelegate::onRestoreNonConsumablePurchasesInitiated(void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onRestoreNonConsumablePurchasesInitiated";
    post(mRestoreInitiatedSignal);
}

void SendaroEconomyDelegate::onRestoreNonConsumablePurchasesError(QPX::EconomyErrorCode, const std::string& message,
                                                                  void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onRestoreNonConsumablePurchasesError: " << message;
    post(mRestoreErrorSignal);
}

void SendaroEconomyDelegate::onPurchaseCancel(const std::string& itemCode, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onPurchaseCancel: " << itemCode;
    post(mPurchaseCancelSignal, itemCode);
}

void SendaroEconomyDelegate::onPurchaseWarning(const std::string& itemCode, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onPurchaseWarning: " << itemCode;
    post(mPurchaseWarningSignal, itemCode);
}

void SendaroEconomyDelegate::onPurchaseSuccessPendingGrant(const std::string& itemCode, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onPurchaseSuccessPendingGrant: " << itemCode;
    post(mPendingGrantSignal, itemCode);
}

void SendaroEconomyDelegate::onPurchaseError(const std::string& itemCode, QPX::EconomyErrorCode, const std::string&,
                                             void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onPurchaseError: " << itemCode;
    post(mPurchaseErrorSignal, itemCode);
}

bool SendaroEconomyDelegate::handlePurchase(Purchase purchase, const std::string& itemCode, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::handlePurchase: " << itemCode;
    post(mHandlePurchaseSignal, makeFlat(purchase.get()));
    return true;
}

void SendaroEconomyDelegate::onPurchaseFinished(Purchase purchase, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onPurchaseFinished";
    // The install tracker is a manager, so it hears of the purchase on the game thread, where managers live.
    UIUtilities::runOnUiThread(this,
                               [this, record = makeFlat(purchase.get()),
                                purchase = std::shared_ptr<const QPX::EconomyRealMoneyPurchase>(std::move(purchase))] {
                                   if (purchase) reportToInstallTracker(*purchase);
                                   mPurchaseFinishedSignal(record);
                               });
}

void SendaroEconomyDelegate::onSyncFailed(QPX::EconomyErrorCode, const std::string& message, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onSyncFailed: " << message;
    post(mSyncFailedSignal, message);
}

void SendaroEconomyDelegate::onSync(bool balancesChanged, void*) {
    LOG(Trace) << "SendaroEconomyDelegate::onSync";
    post(mSyncSignal, balancesChanged);
}

const SignalDispatcher<std::string>& SendaroEconomyDelegate::onPurchaseWarning() const {
    LOG(Notable) << "Payments Purchase Warning Detected. isAuthenticationComplete="
                 << globals().getAuthManager().isAuthenticationComplete();
    return mPurchaseWarningSignal;
}

const SignalDispatcher<std::string>& SendaroEconomyDelegate::onPurchaseError() const {
    LOG(Notable) << "Payments Purchase Error Detected. isAuthenticationComplete="
                 << globals().getAuthManager().isAuthenticationComplete();
    return mPurchaseErrorSignal;
}

}  // namespace engine
