#pragma once

#include <map>
#include <memory>
#include <string>

#include "qpx/economy/EconomyEnums.h"
#include "qpx/economy/EconomyRealMoneyPurchase.h"
#include "qpx/economy/EconomyTransactionRecord.h"

namespace QPX {

/// What all receivers of economy answers share. Answers arrive on a thread of Java's choosing, with the user data last.
/// Those still owed to a destroyed listener are dropped, but it must not be destroyed while one is being delivered.
class EconomyListener {
public:
    EconomyListener(const EconomyListener&) = delete;
    EconomyListener& operator=(const EconomyListener&) = delete;

    void* userData() const { return mUserData; }
    /// Read only when the listener is registered: at its first use and, for a one-shot listener, again at the first
    /// use after an answer.
    void setUserData(void* userData) { mUserData = userData; }

protected:
    EconomyListener() = default;
    virtual ~EconomyListener();

private:
    void* mUserData = nullptr;
};

/// The long-lived receiver of transaction, purchase and sync events. Records and purchases may be null.
class EconomyDelegate : public EconomyListener {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/EconomyListener";

    virtual void onTransactionFailed(std::unique_ptr<EconomyTransactionRecord> record, EconomyErrorCode code,
                                     const std::string& message, void* userData) = 0;
    virtual void onTransactionWarning(std::unique_ptr<EconomyTransactionRecord> record, void* userData) = 0;
    virtual void onTransactionFinished(std::unique_ptr<EconomyTransactionRecord> record, void* userData) = 0;

    virtual void onRestoreNonConsumablePurchasesInitiated(void* userData) = 0;
    virtual void onRestoreNonConsumablePurchasesError(EconomyErrorCode code, const std::string& message,
                                                      void* userData) = 0;

    virtual void onPurchaseCancel(const std::string& itemCode, void* userData) = 0;
    virtual void onPurchaseWarning(const std::string& itemCode, void* userData) = 0;
    virtual void onPurchaseSuccessPendingGrant(const std::string& itemCode, void* userData) = 0;
    virtual void onPurchaseError(const std::string& itemCode, EconomyErrorCode code, const std::string& message,
                                 void* userData) = 0;
    /// True has the purchase credited at once; false leaves it to `EconomyManager::finishPurchase`.
    virtual bool handlePurchase(std::unique_ptr<EconomyRealMoneyPurchase> purchase, const std::string& itemCode,
                                void* userData) = 0;
    virtual void onPurchaseFinished(std::unique_ptr<EconomyRealMoneyPurchase> purchase, void* userData) = 0;

    virtual void onSyncFailed(EconomyErrorCode code, const std::string& message, void* userData) = 0;
    virtual void onSync(bool balancesChanged, void* userData) = 0;
};

/// Hears how a request ends: with one `onSuccess`, which carries the result, or with one `onError`.
template <class... Result>
class EconomyResultListener : public EconomyListener {
public:
    virtual void onSuccess(Result... result, void* userData) = 0;
    virtual void onError(EconomyErrorCode code, const std::string& message, void* userData) = 0;
};

/// Hears that an account is ready. It stays registered, so one listener can serve starts, merges and discards.
class EconomyStartupListener : public EconomyResultListener<> {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/listener/StartupListener";
};

class EconomyRequestListener : public EconomyResultListener<> {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/listener/GenericRequestListener";
};

class EconomyTransactionHistoryListener : public EconomyResultListener<EconomyRecords<EconomyTransactionRecord>> {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/listener/TransactionHistoryListener";
};

class EconomyRealMoneyPurchaseHistoryListener : public EconomyResultListener<EconomyRecords<EconomyRealMoneyPurchase>> {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/listener/RealMoneyPurchaseHistoryListener";
};

class EconomyApplyCouponListener : public EconomyResultListener<std::unique_ptr<EconomyTransactionRecord>> {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/listener/ApplyCouponListener";
};

/// Values by group, then by name.
using EconomyCustomAttributes = std::map<std::string, std::map<std::string, std::string>>;

class EconomyCustomAttributesListener : public EconomyResultListener<EconomyCustomAttributes> {
public:
    static constexpr const char* kJavaClass = "com/mervo/sdk/economy/listener/CustomAttributesListener";
};

}  // namespace QPX
