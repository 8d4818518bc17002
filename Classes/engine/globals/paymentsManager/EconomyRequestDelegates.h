#pragma once

#include "engine/globals/paymentsManager/PaymentsManager.h"
#include "qpx/economy/EconomyListeners.h"

// The listeners of the payments manager's requests. Each is called on a Java thread, and posts to the game thread.

namespace engine {

/// Hears how a balance sync ends.
class EconomySyncDelegate : public QPX::EconomyRequestListener, public virtual Liveness {
public:
    void onSuccess(void*) override;
    void onError(QPX::EconomyErrorCode, const std::string&, void*) override;

    const SignalDispatcher<>& onBalanceSyncFailed() const { return mBalanceSyncFailedSignal; }
    const SignalDispatcher<>& onBalanceSync() const { return mBalanceSyncSignal; }

private:
    SignalDispatcher<> mBalanceSyncFailedSignal;
    SignalDispatcher<> mBalanceSyncSignal;
};

/// Hears how the economy's first start ends.
class PaymentsManager::EconomyStartupDelegate : public QPX::EconomyStartupListener, public virtual Liveness {
public:
    void onSuccess(void*) override;
    void onError(QPX::EconomyErrorCode code, const std::string& reason, void*) override;

    const SignalDispatcher<bool>& getStartupSignal() const { return mStartupSignal; }

private:
    SignalDispatcher<bool> mStartupSignal;
};

/// Tells the latest caller how a change of account has ended.
class PaymentsManager::EconomyAccountDelegate : public QPX::EconomyStartupListener, public virtual Liveness {
public:
    void setCallback(std::weak_ptr<ResultDelegate> callback) { mCallback = std::move(callback); }

    void onSuccess(void*) override;
    void onError(QPX::EconomyErrorCode code, const std::string& reason, void*) override;

protected:
    /// Both names are for the log.
    EconomyAccountDelegate(const char* name, const char* errorName) : mName(name), mErrorName(errorName) {}

private:
    const char* mName;
    const char* mErrorName;
    std::weak_ptr<ResultDelegate> mCallback;  ///< Game thread only.
};

class PaymentsManager::EconomySwitchAccountsDelegate : public EconomyAccountDelegate {
public:
    EconomySwitchAccountsDelegate()
        : EconomyAccountDelegate("EconomySwitchAccountsDelegate", "onSwitchAccountsError") {}
};

class PaymentsManager::EconomyMergeDelegate : public EconomyAccountDelegate {
public:
    EconomyMergeDelegate() : EconomyAccountDelegate("EconomyMergeDelegate", "onMergeError") {}
};

}  // namespace engine
