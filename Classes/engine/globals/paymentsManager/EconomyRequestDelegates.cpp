/*
 * Carries the economy library's answers from its Java threads to the game thread, where signals
 * are fired and callbacks invoked. The sync and startup delegates signal whoever listens, while
 * the account delegates answer a single caller.
 */
#include "engine/globals/paymentsManager/EconomyRequestDelegates.h"

#include "engine/globals/Globals.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

void EconomySyncDelegate::onSuccess(void*) {
    LOG(Trace) << "EconomySyncDelegate::onSuccess";
    // Done at once on the calling thread, so the balance is stored before any listener hears of
    // the sync.
    PaymentsManager::storeTokenBalance();
    UIUtilities::runOnUiThread(this, [this] { mBalanceSyncSignal(); });
}

void EconomySyncDelegate::onError(QPX::EconomyErrorCode, const std::string& message, void*) {
    LOG(Trace) << "EconomySyncDelegate::onError: " << message;
    UIUtilities::runOnUiThread(this, [this] { mBalanceSyncFailedSignal(); });
}

void PaymentsManager::EconomyStartupDelegate::onSuccess(void*) {
    LOG(Trace) << "EconomyManager";
    UIUtilities::runOnUiThread(this, [this] {
        // Comes before the signal, so that listeners reading the balance already see tokens
        // granted here.
        globals().getPaymentsManager().tryPerformInitialTokenGrantOnStartupIfNeeded();
        mStartupSignal(true);
    });
}

void PaymentsManager::EconomyStartupDelegate::onError(QPX::EconomyErrorCode code, const std::string& reason, void*) {
    LOG(Error) << "MyEconomyStartupListener::onStartupError: " << static_cast<int>(code) << ", reason=" << reason;
    UIUtilities::runOnUiThread(this, [this] { mStartupSignal(false); });
}

void PaymentsManager::EconomyAccountDelegate::onSuccess(void*) {
    LOG(Trace) << mName;
    // The callback is read inside the task, because it belongs to the game thread.
    UIUtilities::runOnUiThread(this, [this] { invokeIfWanted(mCallback, RESULT_SUCCESS, "success"); });
}

void PaymentsManager::EconomyAccountDelegate::onError(QPX::EconomyErrorCode code, const std::string& reason, void*) {
    LOG(Trace) << mName << "::" << mErrorName << ": " << static_cast<int>(code) << reason;
    // The reason is captured by value, as the task may run after the caller's string is gone.
    UIUtilities::runOnUiThread(this, [this, reason] { invokeIfWanted(mCallback, RESULT_FAILURE, reason); });
}

}  // namespace engine
