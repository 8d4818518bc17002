/*
 * Forwards C++ calls to the Java economy manager, which is found by key among the proxy components
 * rather than held in a field. getSharedManager registers that Java object, so it must run before
 * the other methods. Plain calls return Java's answer directly, with enums, lists and maps
 * converted on the way. Calls that take a listener go through request, which enrols the listener
 * with the dispatcher for its type and passes the resulting proxy as the last Java argument.
 * Purchase and sync events come instead through the delegate given to initialize.
 */
#include "qpx/economy/EconomyManager.h"

#include "qpx/economy/MervoEconomyCXXConverter.h"
#include "qpx/economy/ProxiedEconomyListeners.h"
#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"

namespace QPX {
namespace {

using Converter = MervoEconomyCXXConverter;
using JavaManager = JavaClass<"com/mervo/sdk/economy/EconomyManager">;

/// The key of the Java manager among the proxy components.
CallId managerKey() {
    // A function-local static, so the id is drawn on the first call and then kept, and C++ guards
    // that first call against racing threads. A fresh id on each call would make the lookup miss
    // what getSharedManager registered.
    static const CallId key = CXXContext::newCallId();
    return key;
}

// Looks the Java manager up anew on each use. Name and Signature are compile-time strings that
// must match a Java method exactly: "(Ljava/lang/String;I)V" takes a String and an int and returns
// nothing. Where Java overloads a name, the descriptor alone picks the method, so it has to change
// together with the arguments.
template <Literal Name, Literal Signature, class... Args>
auto call(const Args&... args) {
    return JavaManager::call<Name, Signature>(CXXContext::findProxyComponent(managerKey()), args...);
}

/// Calls a Java method whose last parameter is the listener, which gets its one answer even if the call fails.
template <class Dispatcher, Literal Name, Literal Signature, class Listener, class... Args>
void request(Listener& listener, const Args&... args) {
    // One dispatcher serves each listener type. It is named explicitly by the caller, along with
    // Name and Signature, while the listener and argument types are deduced.
    auto& dispatcher = economyDispatcher<Dispatcher>();
    // Drops an exception left over from earlier work; otherwise exceptionMessage below could give
    // it as the reason why this request failed.
    CXXContext::clearException();
    // Enrolling comes before the call, because Java answers on a thread of its own choosing and
    // may do so before the call has returned.
    const LocalRef proxy = dispatcher.enroll(listener);
    // These descriptors end in V, yet the wrapper's result still tells whether the call went
    // through. Without a proxy the || stops before Java is reached. The listener comes first in
    // request but its proxy goes last to Java, behind args, as the descriptors demand.
    if (!proxy || !call<Name, Signature>(args..., proxy))
        dispatcher.failUnsent(listener, CXXContext::exceptionMessage());
}

template <Literal Name>
void requestIncentive(const EconomyItem& item, const std::string& json, EconomyRequestListener& listener) {
    // Text is parsed by the JSONObject(String) constructor, and no text becomes a null argument:
    // {} sends an empty object, while an empty string sends null. The reference is a named local
    // so that it lives until the request below has been made.
    const LocalRef data =
        json.empty() ? nullptr : JavaClass<"org/json/JSONObject">::create<"(Ljava/lang/String;)V">(json);
    // Preparing and applying an incentive share this descriptor, so the Java method name is the
    // only thing the two callers supply as a template argument.
    request<ProxiedEconomyRequestListener, Name,
            "(Lcom/mervo/sdk/economy/model/Item;Lorg/json/JSONObject;Lcom/mervo/sdk/economy/listener/"
            "GenericRequestListener;)V">(listener, item.javaPeer(), data);
}

}  // namespace

// The result points to a function-local static, so callers must not delete it. Each manager method
// finds the Java object by key, not through this C++ object.
EconomyManager* EconomyManager::getSharedManager() {
    static EconomyManager
        shared;  // Its peer is null and nothing else is held, so it stays usable while the process exits.
    // Tested on each call, not just the first: while nothing is registered under the key, the Java
    // manager is fetched and registered again. Once it is there, this is only a lookup.
    if (!CXXContext::findProxyComponent(managerKey())) {
        CXXContext::registerProxyComponent(
            managerKey(), JavaManager::callStatic<"getSharedManager", "()Lcom/mervo/sdk/economy/EconomyManager;">());
    }
    return &shared;
}

// Enrols the delegate directly instead of through request, because a delegate hears many events
// rather than one answer, and because Java takes it second, not last. Mind the names: Java's
// EconomyListener is the counterpart of EconomyDelegate here, while the C++ EconomyListener is
// only the base that the receivers share.
void EconomyManager::initialize(EconomyDelegate& delegate, const std::string& version, int gameId, int gameSkuId,
                                EconomyInstallationSource source, const std::string& appKey) {
    const LocalRef proxy = economyDispatcher<ProxiedEconomyDelegate>().enroll(delegate);
    call<"initialize",
         "(Landroid/content/Context;Lcom/mervo/sdk/economy/EconomyListener;Ljava/lang/String;IILcom/mervo/sdk/economy/"
         "EconomyManager$InstallationSource;Ljava/lang/String;)V">(
        CXXContext::getAndroidContext(), proxy, version, gameId, gameSkuId, Converter::from_cxx(source), appKey);
}

// The codes travel as a Java List, the balances and the inventory as two Maps. To Java both maps
// have the same type, so only their position tells them apart.
void EconomyManager::allowOfflineAccountCreation(const std::vector<std::string>& currencyCodes,
                                                 const Balances& balances, const Inventory& inventory) {
    call<"allowOfflineAccountCreation", "(Ljava/util/List;Ljava/util/Map;Ljava/util/Map;)V">(
        Converter::from_cxx(currencyCodes), Converter::from_cxx(balances), Converter::from_cxx(inventory));
}

void EconomyManager::disallowOfflineAccountCreation() { call<"disallowOfflineAccountCreation", "()V">(); }

// Java has two startup methods that differ by one int before the listener: this descriptor has DD
// there, the one with a checkpoint has DDI. The four strings run snuid, accessToken, qid,
// playerId; since they share a type, swapping two of them compiles without complaint.
void EconomyManager::startup(EconomySnid snid, const std::string& snuid, const std::string& accessToken,
                             const std::string& qid, const std::string& playerId, double syncDelay, double syncInterval,
                             EconomyStartupListener& listener) {
    request<ProxiedEconomyStartupListener, "startup",
            "(Lcom/mervo/sdk/economy/Economy$Snid;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
            "String;DDLcom/mervo/sdk/economy/listener/StartupListener;)V">(
        listener, Converter::from_cxx(snid), snuid, accessToken, qid, playerId, syncDelay, syncInterval);
}

void EconomyManager::startup(EconomySnid snid, const std::string& snuid, const std::string& accessToken,
                             const std::string& qid, const std::string& playerId, double syncDelay, double syncInterval,
                             int checkpoint, EconomyStartupListener& listener) {
    request<ProxiedEconomyStartupListener, "startup",
            "(Lcom/mervo/sdk/economy/Economy$Snid;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
            "String;DDILcom/mervo/sdk/economy/listener/StartupListener;)V">(
        listener, Converter::from_cxx(snid), snuid, accessToken, qid, playerId, syncDelay, syncInterval, checkpoint);
}

// Takes its strings in another order than startup: playerId, qid, accessToken here, but
// accessToken, qid, playerId there. Copying an argument list from one to the other therefore mixes
// them up without a compile error.
void EconomyManager::merge(EconomySnid snid, const std::string& playerId, const std::string& qid,
                           const std::string& accessToken, EconomyStartupListener& listener) {
    request<ProxiedEconomyStartupListener, "merge",
            "(Lcom/mervo/sdk/economy/Economy$Snid;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Lcom/mervo/sdk/"
            "economy/listener/StartupListener;)V">(listener, Converter::from_cxx(snid), playerId, qid, accessToken);
}

// Answers through a startup listener, unlike discardServerTransactionsAndCommitIncurred, which
// takes a request listener. The Java interface named in the descriptor has to agree with the
// dispatcher type.
void EconomyManager::discardLocalTransactions(int checkpoint, EconomyStartupListener& listener) {
    request<ProxiedEconomyStartupListener, "discardLocalTransactions",
            "(ILcom/mervo/sdk/economy/listener/StartupListener;)V">(listener, checkpoint);
}

bool EconomyManager::hasStarted() const { return call<"hasStarted", "()Z">(); }

void EconomyManager::stop() { call<"stop", "()V">(); }

void EconomyManager::close() { call<"close", "()V">(); }

void EconomyManager::tearDown() { call<"tearDown", "()V">(); }

void EconomyManager::enableLogging() { call<"enableLogging", "()V">(); }

void EconomyManager::disableLogging() { call<"disableLogging", "()V">(); }

// Java takes a constant of its nested TestEnvironment enum, an object rather than a number, so the
// converter has to supply it.
void EconomyManager::setUseTestEnvironment(EconomyTestEnvironment environment) {
    call<"setUseTestEnvironment", "(Lcom/mervo/sdk/economy/EconomyManager$TestEnvironment;)V">(
        Converter::from_cxx(environment));
}

void EconomyManager::setUseDeveloperMode(bool enabled) { call<"setUseDeveloperMode", "(Z)V">(enabled); }

void EconomyManager::setClientTime(const std::string& time) { call<"setClientTime", "(Ljava/lang/String;)V">(time); }

void EconomyManager::setUseCurrentClientTime(bool enabled) { call<"setUseCurrentClientTime", "(Z)V">(enabled); }

void EconomyManager::setTrackSnid(EconomySnid snid) {
    call<"setTrackSnid", "(Lcom/mervo/sdk/economy/Economy$Snid;)V">(Converter::from_cxx(snid));
}

void EconomyManager::setTrackClientId(int clientId) { call<"setTrackClientId", "(I)V">(clientId); }

// The delay is a whole 64-bit number (J), whereas startSyncTimer and startup take their delay and
// interval as doubles (DD).
void EconomyManager::setEventSenderDelay(long long delay) { call<"setEventSenderDelay", "(J)V">(delay); }

void EconomyManager::overrideDefaultRuntimeValues() { call<"overrideDefaultRuntimeValues", "()V">(); }

void EconomyManager::handleCatalogVersion(const std::string& version) {
    call<"handleCatalogVersion", "(Ljava/lang/String;)V">(version);
}

void EconomyManager::incrementCounter(const std::string& name, int by) {
    call<"incrementCounter", "(Ljava/lang/String;I)V">(name, by);
}

void EconomyManager::setPushNotificationContactToken(const std::string& token) {
    call<"setPushNotificationContactToken", "(Ljava/lang/String;)V">(token);
}

std::string EconomyManager::getPushNotificationContactToken() const {
    return call<"getPushNotificationContactToken", "()Ljava/lang/String;">();
}

bool EconomyManager::isAirplaneMode() const { return call<"isAirplaneMode", "()Z">(); }

int EconomyManager::getActivityRequestCode() const { return call<"getActivityRequestCode", "()I">(); }

int EconomyManager::getGameId() const { return call<"getGameId", "()I">(); }

int EconomyManager::getGameSkuId() const { return call<"getGameSkuId", "()I">(); }

std::string EconomyManager::getApplicationVersion() const {
    return call<"getApplicationVersion", "()Ljava/lang/String;">();
}

std::string EconomyManager::getClientReceiptKey() const {
    return call<"getClientReceiptKey", "()Ljava/lang/String;">();
}

// Java answers with an enum object, which fromJava maps back to the C++ value; setTrackSnid goes
// the other way with from_cxx.
EconomySnid EconomyManager::getSnid() const {
    return fromJava<EconomySnid>(call<"getSnid", "()Lcom/mervo/sdk/economy/Economy$Snid;">());
}

std::string EconomyManager::getSnuid() const { return call<"getSnuid", "()Ljava/lang/String;">(); }

std::string EconomyManager::getQid() const { return call<"getQid", "()Ljava/lang/String;">(); }

std::string EconomyManager::getServerQid() const { return call<"getServerQid", "()Ljava/lang/String;">(); }

std::string EconomyManager::getPlayerId() const { return call<"getPlayerId", "()Ljava/lang/String;">(); }

// Success carries no data, since onSuccess of a request listener receives only the user data. The
// catalogue itself is read with getCatalog.
void EconomyManager::fetchCatalog(EconomyRequestListener& listener) {
    request<ProxiedEconomyRequestListener, "fetchCatalog",
            "(Lcom/mervo/sdk/economy/listener/GenericRequestListener;)V">(listener);
}

void EconomyManager::fetchCurrenciesAndGoods(EconomyRequestListener& listener) {
    request<ProxiedEconomyRequestListener, "fetchCurrenciesAndGoods",
            "(Lcom/mervo/sdk/economy/listener/GenericRequestListener;)V">(listener);
}

void EconomyManager::fetchPlayerDetails(EconomyRequestListener& listener) {
    request<ProxiedEconomyRequestListener, "fetchPlayerDetails",
            "(Lcom/mervo/sdk/economy/listener/GenericRequestListener;)V">(listener);
}

// Takes the same kind of listener as the fetches, so it too reports only that it ended well or
// with an error.
void EconomyManager::discardServerTransactionsAndCommitIncurred(EconomyRequestListener& listener) {
    request<ProxiedEconomyRequestListener, "discardServerTransactionsAndCommitIncurred",
            "(Lcom/mervo/sdk/economy/listener/GenericRequestListener;)V">(listener);
}

int EconomyManager::getLastSyncedCheckpoint() const { return call<"getLastSyncedCheckpoint", "()I">(); }

int EconomyManager::getCurrentCheckpoint() const { return call<"getCurrentCheckpoint", "()I">(); }

void EconomyManager::startSyncTimer(double delay, double interval) { call<"startSyncTimer", "(DD)V">(delay, interval); }

void EconomyManager::stopSyncTimer() { call<"stopSyncTimer", "()V">(); }

void EconomyManager::disableTimers() { call<"disableTimers", "()V">(); }

void EconomyManager::reenableTimers() { call<"reenableTimers", "()V">(); }

// Asks Java for its current catalogue and wraps the answer in an object that the caller owns.
// Nothing is cached here, so a caller that needs several lookups can keep the wrapper instead of
// calling again.
std::unique_ptr<EconomyCatalog> EconomyManager::getCatalog() const {
    return fromJava<std::unique_ptr<EconomyCatalog>>(call<"getCatalog", "()Lcom/mervo/sdk/economy/model/Catalog;">());
}

std::unique_ptr<EconomyCurrency> EconomyManager::getCurrency(const std::string& code) const {
    return fromJava<std::unique_ptr<EconomyCurrency>>(
        call<"getCurrency", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Currency;">(code));
}

EconomyRecords<EconomyCurrency> EconomyManager::getCurrencies() const {
    return fromJava<EconomyRecords<EconomyCurrency>>(call<"getCurrencies", "()Ljava/util/List;">());
}

EconomyRecords<EconomyGood> EconomyManager::getGoods() const {
    return fromJava<EconomyRecords<EconomyGood>>(call<"getGoods", "()Ljava/util/List;">());
}

// Shares the Java name getGoods with the overload above; the String in the descriptor is what
// selects the version that filters by type.
EconomyRecords<EconomyGood> EconomyManager::getGoods(const std::string& type) const {
    return fromJava<EconomyRecords<EconomyGood>>(call<"getGoods", "(Ljava/lang/String;)Ljava/util/List;">(type));
}

std::unique_ptr<EconomyGood> EconomyManager::getGoodByCode(const std::string& code) const {
    return fromJava<std::unique_ptr<EconomyGood>>(
        call<"getGoodByCode", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/Good;">(code));
}

EconomyRecords<EconomyCohort> EconomyManager::getCohorts() const {
    return fromJava<EconomyRecords<EconomyCohort>>(call<"getCohorts", "()Ljava/util/List;">());
}

// Serves amounts that do not come from an EconomyPrice. The overload below hands Java the price
// object itself, so amount and currency need not be taken apart first.
std::string EconomyManager::getPriceInStoreLocale(double amount, const std::string& currencyCode) const {
    return call<"getPriceInStoreLocale", "(DLjava/lang/String;)Ljava/lang/String;">(amount, currencyCode);
}

std::string EconomyManager::getPriceInStoreLocale(const EconomyPrice& price) const {
    return call<"getPriceInStoreLocale", "(Lcom/mervo/sdk/economy/model/Price;)Ljava/lang/String;">(price.javaPeer());
}

bool EconomyManager::shouldOfferForPurchase(const EconomyItem& item) const {
    return call<"shouldOfferForPurchase", "(Lcom/mervo/sdk/economy/model/Item;)Z">(item.javaPeer());
}

// Balances are 64-bit (J), so 3000000000 comes back whole. Quantities of goods are Java ints (I)
// and stop at 2147483647, which is why getQuantityInInventory returns an int.
long long EconomyManager::getVirtualBalance(const std::string& currencyCode) const {
    return call<"getVirtualBalance", "(Ljava/lang/String;)J">(currencyCode);
}

long long EconomyManager::getVirtualBalanceFromRealSpend(const std::string& currencyCode) const {
    return call<"getVirtualBalanceFromRealSpend", "(Ljava/lang/String;)J">(currencyCode);
}

// Java generics leave no trace in a descriptor: balances and inventory both arrive as a plain Map,
// and the type given to fromJava alone decides how the entries are read.
EconomyManager::Balances EconomyManager::getVirtualBalances() const {
    return fromJava<Balances>(call<"getVirtualBalances", "()Ljava/util/Map;">());
}

EconomyManager::Balances EconomyManager::getVirtualBalancesFromRealSpend() const {
    return fromJava<Balances>(call<"getVirtualBalancesFromRealSpend", "()Ljava/util/Map;">());
}

int EconomyManager::getQuantityInInventory(const std::string& goodCode) const {
    return call<"getQuantityInInventory", "(Ljava/lang/String;)I">(goodCode);
}

EconomyManager::Inventory EconomyManager::getFullInventory() const {
    return fromJava<Inventory>(call<"getFullInventory", "()Ljava/util/Map;">());
}

// Three questions share the name checkBalance: about a transaction by its id, about an item and a
// quantity, and about an item in one given currency.
bool EconomyManager::checkBalance(const std::string& transactionId) const {
    return call<"checkBalance", "(Ljava/lang/String;)Z">(transactionId);
}

bool EconomyManager::checkBalance(const EconomyItem& item, int quantity) const {
    return call<"checkBalance", "(Lcom/mervo/sdk/economy/model/Item;I)Z">(item.javaPeer(), quantity);
}

// The currency sits between item and quantity, in the C++ parameters as well as in the descriptor.
bool EconomyManager::checkBalance(const EconomyItem& item, const std::string& currencyCode, int quantity) const {
    return call<"checkBalance", "(Lcom/mervo/sdk/economy/model/Item;Ljava/lang/String;I)Z">(item.javaPeer(),
                                                                                            currencyCode, quantity);
}

// Balances, inventory and loan seconds have the same C++ type and the same Java type, so neither
// compiler notices if two are swapped; keep to this order.
void EconomyManager::setBalancesAndInventory(const Texts& balances, const Texts& inventory, const Texts& loanSeconds,
                                             bool replace) {
    call<"setBalancesAndInventory", "(Ljava/util/Map;Ljava/util/Map;Ljava/util/Map;Z)V">(
        Converter::from_cxx(balances), Converter::from_cxx(inventory), Converter::from_cxx(loanSeconds), replace);
}

// The descriptor asks for an Activity, where initialize asks only for a Context, so the Android
// context held at this point has to be an Activity. No listener is taken: the outcome reaches the
// delegate through its purchase events, such as handlePurchase and onPurchaseError.
void EconomyManager::purchase(const EconomyItem& item, const Texts& extras) {
    call<"purchase", "(Lcom/mervo/sdk/economy/model/Item;Landroid/app/Activity;Ljava/util/Map;)V">(
        item.javaPeer(), CXXContext::getAndroidContext(), Converter::from_cxx(extras));
}

// Meant for a purchase that the delegate's handlePurchase answered with false; after true it is
// credited without this call. The overload below takes the purchase object that the delegate
// received instead of an id.
void EconomyManager::finishPurchase(const std::string& transactionId) {
    call<"finishPurchase", "(Ljava/lang/String;)V">(transactionId);
}

void EconomyManager::finishPurchase(const EconomyRealMoneyPurchase& purchase) {
    call<"finishPurchase", "(Lcom/mervo/sdk/economy/model/RealMoneyPurchase;)V">(purchase.javaPeer());
}

// Has no listener of its own; the delegate hears that the restore began or that it failed.
void EconomyManager::restoreNonConsumablePurchases() { call<"restoreNonConsumablePurchases", "()V">(); }

// Of the four virtual operations on an item, only this one names a currency, because an item can
// have several virtual prices. Unlike purchase, it needs no Activity and returns a string from
// Java directly.
std::string EconomyManager::purchaseVirtual(const EconomyItem& item, const std::string& currencyCode, int quantity) {
    return call<"purchaseVirtual", "(Lcom/mervo/sdk/economy/model/Item;Ljava/lang/String;I)Ljava/lang/String;">(
        item.javaPeer(), currencyCode, quantity);
}

// Reward, spend and exchange have identical descriptors and arguments, so the Java name is all
// that separates them. A wrong name copied between them would compile and run the wrong operation.
std::string EconomyManager::rewardVirtual(const EconomyItem& item, int quantity) {
    return call<"rewardVirtual", "(Lcom/mervo/sdk/economy/model/Item;I)Ljava/lang/String;">(item.javaPeer(), quantity);
}

std::string EconomyManager::spendVirtual(const EconomyItem& item, int quantity) {
    return call<"spendVirtual", "(Lcom/mervo/sdk/economy/model/Item;I)Ljava/lang/String;">(item.javaPeer(), quantity);
}

std::string EconomyManager::exchangeVirtual(const EconomyItem& item, int quantity) {
    return call<"exchangeVirtual", "(Lcom/mervo/sdk/economy/model/Item;I)Ljava/lang/String;">(item.javaPeer(),
                                                                                              quantity);
}

std::string EconomyManager::beginVirtualTransaction(const std::string& name) {
    return call<"beginVirtualTransaction", "(Ljava/lang/String;)Ljava/lang/String;">(name);
}

// Here the caller chooses the transaction id and gets back only true or false; the overload above
// takes just a name and returns a string.
bool EconomyManager::beginVirtualTransaction(const std::string& name, const std::string& transactionId) {
    return call<"beginVirtualTransaction", "(Ljava/lang/String;Ljava/lang/String;)Z">(name, transactionId);
}

// Java has two versions, with the receiver as a long or as a String. An argument such as 42
// converts to long long and picks this one, while "42" picks the one below.
std::string EconomyManager::beginTransferVirtualTransaction(const std::string& name, EconomySnid snid,
                                                            long long receiverId) {
    return call<"beginTransferVirtualTransaction",
                "(Ljava/lang/String;Lcom/mervo/sdk/economy/Economy$Snid;J)Ljava/lang/String;">(
        name, Converter::from_cxx(snid), receiverId);
}

std::string EconomyManager::beginTransferVirtualTransaction(const std::string& name, EconomySnid snid,
                                                            const std::string& receiverId) {
    return call<"beginTransferVirtualTransaction",
                "(Ljava/lang/String;Lcom/mervo/sdk/economy/Economy$Snid;Ljava/lang/String;)Ljava/lang/String;">(
        name, Converter::from_cxx(snid), receiverId);
}

// Grant, reduce and transfer take the same arguments in the same order: transaction, currency,
// amount. The amount is passed on unchanged, and the direction lies in the method name, not in a
// sign.
void EconomyManager::grantVirtualCurrency(const std::string& transactionId, const std::string& currencyCode,
                                          long long amount) {
    call<"grantVirtualCurrency", "(Ljava/lang/String;Ljava/lang/String;J)V">(transactionId, currencyCode, amount);
}

void EconomyManager::reduceVirtualCurrency(const std::string& transactionId, const std::string& currencyCode,
                                           long long amount) {
    call<"reduceVirtualCurrency", "(Ljava/lang/String;Ljava/lang/String;J)V">(transactionId, currencyCode, amount);
}

void EconomyManager::transferVirtualCurrency(const std::string& transactionId, const std::string& currencyCode,
                                             long long amount) {
    call<"transferVirtualCurrency", "(Ljava/lang/String;Ljava/lang/String;J)V">(transactionId, currencyCode, amount);
}

void EconomyManager::grantGood(const std::string& transactionId, const std::string& goodCode, int quantity) {
    call<"grantGood", "(Ljava/lang/String;Ljava/lang/String;I)V">(transactionId, goodCode, quantity);
}

// The third argument is a time, not a count: one day is 86400. It is a 64-bit long (J), whereas
// the quantity in grantGood is an int (I).
void EconomyManager::grantGoodForDuration(const std::string& transactionId, const std::string& goodCode,
                                          long long seconds) {
    call<"grantGoodForDuration", "(Ljava/lang/String;Ljava/lang/String;J)V">(transactionId, goodCode, seconds);
}

void EconomyManager::removeGood(const std::string& transactionId, const std::string& goodCode, int quantity) {
    call<"removeGood", "(Ljava/lang/String;Ljava/lang/String;I)V">(transactionId, goodCode, quantity);
}

// Names no receiver, just like transferVirtualCurrency; the receiver is given earlier, to
// beginTransferVirtualTransaction.
void EconomyManager::transferGood(const std::string& transactionId, const std::string& goodCode, int quantity) {
    call<"transferGood", "(Ljava/lang/String;Ljava/lang/String;I)V">(transactionId, goodCode, quantity);
}

void EconomyManager::commitTransaction(const std::string& transactionId) {
    call<"commitTransaction", "(Ljava/lang/String;)V">(transactionId);
}

// Takes one transaction by id, as commitTransaction does, whereas commitIncurredTransactions names
// none and covers the incurred ones together.
void EconomyManager::incurTransaction(const std::string& transactionId) {
    call<"incurTransaction", "(Ljava/lang/String;)V">(transactionId);
}

void EconomyManager::commitIncurredTransactions() { call<"commitIncurredTransactions", "()V">(); }

// Despite the get in its name, it returns nothing: the records arrive as the argument of the
// listener's onSuccess. The history of real transactions uses the same listener type, so one class
// can handle both.
void EconomyManager::getLocalVirtualTransactionHistory(EconomyTransactionHistoryListener& listener) {
    request<ProxiedEconomyTransactionHistoryListener, "getLocalVirtualTransactionHistory",
            "(Lcom/mervo/sdk/economy/listener/TransactionHistoryListener;)V">(listener);
}

void EconomyManager::getLocalRealTransactionHistory(EconomyTransactionHistoryListener& listener) {
    request<ProxiedEconomyTransactionHistoryListener, "getLocalRealTransactionHistory",
            "(Lcom/mervo/sdk/economy/listener/TransactionHistoryListener;)V">(listener);
}

// Needs its own listener type because its result is a list of purchases, not of transaction
// records.
void EconomyManager::fetchRealMoneyPurchaseHistory(EconomyRealMoneyPurchaseHistoryListener& listener) {
    request<ProxiedEconomyRealMoneyPurchaseHistoryListener, "fetchRealMoneyPurchaseHistory",
            "(Lcom/mervo/sdk/economy/listener/RealMoneyPurchaseHistoryListener;)V">(listener);
}

EconomyRecords<EconomyPlayerMessage> EconomyManager::getAllPlayerMessages() const {
    return fromJava<EconomyRecords<EconomyPlayerMessage>>(call<"getAllPlayerMessages", "()Ljava/util/List;">());
}

// The flag chooses which messages to ask for, acknowledged or not; getAllPlayerMessages asks
// without that choice.
EconomyRecords<EconomyPlayerMessage> EconomyManager::getPlayerMessages(bool acknowledged) const {
    return fromJava<EconomyRecords<EconomyPlayerMessage>>(
        call<"getPlayerMessages", "(Z)Ljava/util/List;">(acknowledged));
}

std::unique_ptr<EconomyPlayerMessage> EconomyManager::getPlayerMessage(const std::string& code) const {
    return fromJava<std::unique_ptr<EconomyPlayerMessage>>(
        call<"getPlayerMessage", "(Ljava/lang/String;)Lcom/mervo/sdk/economy/model/PlayerMessage;">(code));
}

// Passes back Java's yes or no. The message is named by its code, the same key that
// getPlayerMessage takes.
bool EconomyManager::acknowledgePlayerMessage(const std::string& code) {
    return call<"acknowledgePlayerMessage", "(Ljava/lang/String;)Z">(code);
}

bool EconomyManager::hasUnacknowledgedPlayerMessages() const {
    return call<"hasUnacknowledgedPlayerMessages", "()Z">();
}

// Differs from applyIncentive only in the Java method it names; requestIncentive turns the JSON
// text into a Java object for both.
void EconomyManager::prepareIncentive(const EconomyItem& item, const std::string& json,
                                      EconomyRequestListener& listener) {
    requestIncentive<"prepareIncentive">(item, json, listener);
}

void EconomyManager::applyIncentive(const EconomyItem& item, const std::string& json,
                                    EconomyRequestListener& listener) {
    requestIncentive<"applyIncentive">(item, json, listener);
}

// Success brings the transaction record to the listener as a unique_ptr, so the listener becomes
// its owner.
void EconomyManager::applyCoupon(const std::string& code, EconomyApplyCouponListener& listener) {
    request<ProxiedEconomyApplyCouponListener, "applyCoupon",
            "(Ljava/lang/String;Lcom/mervo/sdk/economy/listener/ApplyCouponListener;)V">(listener, code);
}

// Fetching all groups, fetching one group and storing a value share one listener type, whose
// success argument is a map keyed by group and then by name.
void EconomyManager::fetchAllCustomAttributes(EconomyCustomAttributesListener& listener) {
    request<ProxiedEconomyCustomAttributesListener, "fetchAllCustomAttributes",
            "(Lcom/mervo/sdk/economy/listener/CustomAttributesListener;)V">(listener);
}

void EconomyManager::fetchCustomAttributes(const std::string& group, EconomyCustomAttributesListener& listener) {
    request<ProxiedEconomyCustomAttributesListener, "fetchCustomAttributes",
            "(Ljava/lang/String;Lcom/mervo/sdk/economy/listener/CustomAttributesListener;)V">(listener, group);
}

// Three strings in a row, in the order group, name, value. In the map that the listener receives,
// a value is found the same way, as in attributes["ui"]["theme"] for group ui and name theme.
void EconomyManager::storeCustomAttribute(const std::string& group, const std::string& name, const std::string& value,
                                          EconomyCustomAttributesListener& listener) {
    request<ProxiedEconomyCustomAttributesListener, "storeCustomAttribute",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Lcom/mervo/sdk/economy/listener/"
            "CustomAttributesListener;)V">(listener, group, name, value);
}

}  // namespace QPX
