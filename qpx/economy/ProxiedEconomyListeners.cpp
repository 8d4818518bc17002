#include "qpx/economy/ProxiedEconomyListeners.h"

#include <map>
#include <mutex>

#include "qpx/jni/CXXContext.h"

namespace QPX {
namespace {

/// The listeners that Java may still answer.
struct Enrollments {
    struct Entry {
        /// Tells a listener from an earlier one of another kind that lived at the same address.
        const ProxiedEconomyCallback* dispatcher = nullptr;
        long long requests = 0;
    };

    std::mutex mutex;
    std::map<CallId, Entry> entries;
};

Enrollments& enrollments() {
    static const NeverDestroyed<Enrollments> shared;
    return *shared;
}

}  // namespace

LocalRef ProxiedEconomyCallback::enroll(EconomyListener& listener) {
    const CallId id = idOf(listener);
    const std::lock_guard lock(enrollments().mutex);
    Enrollments::Entry& entry = enrollments().entries[id];
    entry.dispatcher = this;
    ++entry.requests;
    if (!CXXContext::findProxyComponent(id)) CXXContext::registerUserData(id, listener.userData());
    return CXXContext::findOrCreateProxy(id, *this, mJavaInterface);
}

void ProxiedEconomyCallback::forget(const EconomyListener& listener) {
    const CallId id = idOf(listener);
    const std::lock_guard lock(enrollments().mutex);
    if (enrollments().entries.erase(id) == 0) return;
    CXXContext::deregisterProxyComponent(id);
    CXXContext::deregisterUserData(id);
}

std::optional<void*> ProxiedEconomyCallback::claimAnswer(CallId id) {
    const std::lock_guard lock(enrollments().mutex);
    auto& entries = enrollments().entries;
    const auto entry = entries.find(id);
    if (entry == entries.end() || entry->second.dispatcher != this) return std::nullopt;
    if (mLifetime == Lifetime::LongLived) return CXXContext::findUserData(id);

    if (--entry->second.requests == 0) entries.erase(entry);
    CXXContext::deregisterProxyComponent(id);
    return CXXContext::deregisterUserData(id).value_or(nullptr);
}

jobject ProxiedEconomyDelegate::callMethod(CallId id, const std::string& name, jobjectArray args) {
    const std::optional<void*> claimed = claimAnswer(id);
    if (!claimed) return nullptr;

    void* const userData = *claimed;
    auto& delegate = listenerAt<EconomyDelegate>(id);
    const auto record = [args] { return argument<std::unique_ptr<EconomyTransactionRecord>>(args, 0); };
    const auto purchase = [args] { return argument<std::unique_ptr<EconomyRealMoneyPurchase>>(args, 0); };
    const auto code = [args](int index) { return argument<EconomyErrorCode>(args, index); };
    const auto text = [args](int index) { return argument<std::string>(args, index); };

    if (name == "onTransactionFailed") {
        delegate.onTransactionFailed(record(), code(1), text(2), userData);
    } else if (name == "onTransactionWarning") {
        delegate.onTransactionWarning(record(), userData);
    } else if (name == "onTransactionFinished") {
        delegate.onTransactionFinished(record(), userData);
    } else if (name == "onRestoreNonConsumablePurchasesInitiated") {
        delegate.onRestoreNonConsumablePurchasesInitiated(userData);
    } else if (name == "onRestoreNonConsumablePurchasesError") {
        delegate.onRestoreNonConsumablePurchasesError(code(0), text(1), userData);
    } else if (name == "onPurchaseCancel") {
        delegate.onPurchaseCancel(text(0), userData);
    } else if (name == "onPurchaseWarning") {
        delegate.onPurchaseWarning(text(0), userData);
    } else if (name == "onPurchaseSuccessPendingGrant") {
        delegate.onPurchaseSuccessPendingGrant(text(0), userData);
    } else if (name == "onPurchaseError") {
        delegate.onPurchaseError(text(0), code(1), text(2), userData);
    } else if (name == "handlePurchase") {
        return JNIContext::toBooleanObject(delegate.handlePurchase(purchase(), text(1), userData));
    } else if (name == "onPurchaseFinished") {
        delegate.onPurchaseFinished(purchase(), userData);
    } else if (name == "onSyncFailed") {
        delegate.onSyncFailed(code(0), text(1), userData);
    } else if (name == "onSync") {
        delegate.onSync(argument<bool>(args, 0), userData);
    }
    return nullptr;
}

}  // namespace QPX
