/*
 * Keeps the player's token balance and runs purchases and account changes through the economy
 * library. The library is initialized first and started once login is complete; until then the
 * balance shown comes from storage, grants wait in a queue and spending is refused. Each grant or
 * spend is committed as a transaction, and while any is pending a locally computed balance stands
 * in for the library's. Changing account tears the library down and sets it up again, and a merge
 * is such a change followed by a merge request. Results reach the game through signals owned by
 * the delegates.
 */
#include "engine/globals/paymentsManager/PaymentsManager.h"

#include <algorithm>

#include "engine/globals/Config.h"
#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/TrackManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/bridge/android/Storage.h"
#include "engine/globals/newAuthManager/AuthManager.h"
#include "engine/globals/paymentsManager/EconomyRequestDelegates.h"
#include "engine/globals/paymentsManager/PaymentsRecords.h"
#include "engine/globals/paymentsManager/SendaroEconomyDelegate.h"
#include "engine/serialization/SerializedValues.h"
#include "engine/utilities/StringUtilities.h"
#include "qpx/economy/EconomyManager.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

constexpr char BALANCE_STORAGE_KEY[] = "token_balance";
// Compared with what the store returns, so a real balance must never be stored as -1.
constexpr long NO_STORED_BALANCE = -1;
// Shown only before the economy starts and with nothing stored; it is never granted or spent.
constexpr std::int64_t FALLBACK_DISPLAY_BALANCE = 50;

constexpr char INITIAL_GRANT_CONFIG[] = "initialTokenGrant/initialTokenGrant";
constexpr char INITIAL_GRANT_REASON[] = "InitialTokenGrant";
/// Stored, because a first run may end before the economy has ever started.
constexpr char INITIAL_GRANT_PENDING_KEY[] = "initial_token_grant_pending";

constexpr char GOOGLE_SKU_ID[] = "3";
constexpr char AMAZON_SKU_ID[] = "4";

constexpr double DEFAULT_SYNC_TIMING = -1.0;
constexpr int NO_CHECKPOINT = -1;

QPX::EconomyManager& economy() { return *QPX::EconomyManager::getSharedManager(); }

int toInt(const std::string& text) {
    int number = 0;
    StringUtilities::parse(text, number);
    return number;
}

bool isFromAmazon() {
    return globals().getDeviceInfoManager().installationSource() == BridgeDeviceInfoManager::AMAZON_APP_STORE;
}

// The first start and every change of account go through here, both as ANONYMOUS. Only the
// listener tells the two apart.
void startAccount(const std::string& qid, const std::string& accessToken, const std::string& accountQid,
                  const std::string& playerId, QPX::EconomyStartupListener& listener) {
    economy().startup(QPX::EconomySnid::ANONYMOUS, qid, accessToken, accountQid, playerId, DEFAULT_SYNC_TIMING,
                      DEFAULT_SYNC_TIMING, NO_CHECKPOINT, listener);
}

}  // namespace

// The delegates exist from construction on, so the signal getters below can be used before
// initialize has run.
PaymentsManager::PaymentsManager()
    : mEconomyDelegate(std::make_unique<SendaroEconomyDelegate>()),
      mSyncDelegate(std::make_unique<EconomySyncDelegate>()),
      mStartupDelegate(std::make_unique<EconomyStartupDelegate>()),
      mSwitchAccountsDelegate(std::make_unique<EconomySwitchAccountsDelegate>()),
      mMergeDelegate(std::make_unique<EconomyMergeDelegate>()) {}

// Defined here and not in the header, because unique_ptr can delete the delegates only where their
// types are complete.
PaymentsManager::~PaymentsManager() = default;

void PaymentsManager::setupInitializationPhases(InitializationManagerComponent* component) {
    // The device manager comes first, since initializeEconomyManager reads the version, client ID
    // and installation source from it.
    registerPhase(component, initializationPhases::Main, &PaymentsManager::initialize,
                  globals().getDeviceInfoManager());
}

void PaymentsManager::initialize() {
    globals().getExperiment().getExperimentsFetchedSignal().connect<&PaymentsManager::onExperimentsFetched>(this);
    initializeEconomyManager();

    if (globals().getAuthManager().isAuthenticationComplete()) {
        startup();
    } else {
        AuthManager::getLoginSignal().connect<&PaymentsManager::onAuthReadyListener>(this);
    }
    // The phase ends without waiting for login or for the economy. A finished phase therefore does
    // not mean that hasStarted() is true.
    completeInitializationForPhase(initializationPhases::Main);
}

// Runs again after each tearDown, so any setting the library needs before a start belongs here and
// not in initialize.
void PaymentsManager::initializeEconomyManager() {
    const BridgeDeviceInfoManager& device = globals().getDeviceInfoManager();
    economy().disableLogging();
    economy().initialize(*mEconomyDelegate, device.appVersionWithBuildNumber(), toInt(stage::Settings::get("appId")),
                         toInt(getGameSkuId()), static_cast<QPX::EconomyInstallationSource>(getInstallationSource()),
                         stage::Settings::get("economyKey"));
    economy().allowOfflineAccountCreation({TOKEN_CURRENCY}, {}, {});
    economy().setTrackClientId(toInt(device.clientID()));
}

std::string PaymentsManager::getGameSkuId() const { return isFromAmazon() ? AMAZON_SKU_ID : GOOGLE_SKU_ID; }

int PaymentsManager::getInstallationSource() const {
    using Source = QPX::EconomyInstallationSource;
    return static_cast<int>(isFromAmazon() ? Source::AMAZON_APP_STORE : Source::GOOGLE_PLAY_STORE);
}

void PaymentsManager::onAuthReadyListener(const std::string& status) {
    // Any other status leaves the connection in place, so a later successful login still starts
    // the economy.
    if (status != AuthManager::FACEBOOK_LOGIN_SUCCESS_MSG) {
        LOG(Trace) << "Payments Manager not booted, anon auth failed";
        return;
    }
    LOG(Trace) << "Payments Manager notification received anon auth ready";
    startup();
}

void PaymentsManager::startup() {
    // Disconnected first, so that a further login does not start the economy a second time.
    AuthManager::getLoginSignal().disconnect<&PaymentsManager::onAuthReadyListener>(this);
    const AuthManager& auth = globals().getAuthManager();
    const std::string qid = auth.getCurrentUserPrimaryQID();
    startAccount(qid, auth.getSessionAccessToken(), qid, auth.getCurrentUserPlayerID(), *mStartupDelegate);
}

bool PaymentsManager::hasStarted() const { return economy().hasStarted(); }

std::int64_t PaymentsManager::getRealTokenBalance() const {
    if (!hasStarted()) {
        LOG(Fatal) << "Trying to access real tokens before payments initialized!!";
        return 0;
    }
    // Pending transactions are counted in at once: the caller sees a spend or grant as soon as it
    // is committed, without waiting for completeTransaction.
    return mPendingTransactions > 0 ? mExpectedBalance : economy().getVirtualBalance(TOKEN_CURRENCY);
}

std::int64_t PaymentsManager::getDisplayTokenBalance() const {
    if (hasStarted()) return getRealTokenBalance();
    const long stored = globals().getStorage().getLong(BALANCE_STORAGE_KEY);
    // Stored as an int, whatever width the store reads it back with.
    return stored == NO_STORED_BALANCE ? FALLBACK_DISPLAY_BALANCE : static_cast<std::int32_t>(stored);
}

// Grants made before the start are queued and replayed by
// tryPerformInitialTokenGrantOnStartupIfNeeded, which hands them back to this method.
void PaymentsManager::grantTokenAmount(std::int64_t amount, const std::string& reason) {
    if (!hasStarted()) {
        // The caller has recorded the reward as paid already.
        mWaitingGrants.push_back({amount, reason});
        return;
    }
    const std::string id =
        economy().beginVirtualTransaction(StringUtilities::join({tracking::INFLOW, reason, reason, ""}, "/"));
    economy().grantVirtualCurrency(id, TOKEN_CURRENCY, amount);
    commit(id, amount);
}

// Unlike a grant, a spend is never queued: before the start it simply returns false. The balance
// is checked with the reduction already in the transaction, and a failed check returns before
// commit, leaving the expected balance and the pending count as they were. The caller may hand
// over the goods only on true.
bool PaymentsManager::consumeTokenAmount(std::int64_t amount, const std::string& category,
                                         const std::string& subcategory, const std::string& detail) {
    if (!hasStarted()) return false;
    const std::string id = economy().beginVirtualTransaction(
        StringUtilities::join({tracking::OUTFLOW, category, subcategory, detail}, "/"));
    economy().reduceVirtualCurrency(id, TOKEN_CURRENCY, amount);
    if (!economy().checkBalance(id)) return false;
    commit(id, -amount);
    return true;
}

// The expectation must be computed before the count goes up, because getRealTokenBalance switches
// to mExpectedBalance once anything is pending. From a balance of 100, a grant of 20 expects 120
// with one pending; a spend of 50 then builds on that and expects 70 with two pending. Both are
// updated before the library commits, so a completion that came during the commit would find them
// in place.
void PaymentsManager::commit(const std::string& transactionId, std::int64_t balanceChange) {
    mExpectedBalance = getRealTokenBalance() + balanceChange;
    ++mPendingTransactions;
    economy().commitTransaction(transactionId);
}

// Expects one call for each committed transaction. With two pending and 70 expected, the first
// call lowers the count to 1 and returns, and the second reaches 0 and compares. A count already
// at 0, as after a change of account, is left alone and does not go negative.
void PaymentsManager::completeTransaction() {
    if (!hasStarted()) return;
    storeTokenBalance();

    // The expectation includes every pending transaction, so it can be checked only after the last.
    if (mPendingTransactions == 0 || --mPendingTransactions > 0) return;
    // With nothing pending, getRealTokenBalance reads the library's own balance, which makes this
    // a real comparison.
    if (const std::int64_t actual = getRealTokenBalance(); actual != mExpectedBalance) reportBalanceMismatch(actual);
}

void PaymentsManager::reportBalanceMismatch(std::int64_t actual) const {
    LOG(Fatal) << "After transaction sync, was expecting " << mExpectedBalance << " but got " << actual;
    globals().getTrackManager().logCount(tracking::PERFORMANCE, tracking::ERROR, tracking::CURRENCY_OOS,
                                         std::to_string(mExpectedBalance), std::to_string(actual));
}

// Also called from a Java thread by the sync delegate, possibly when the globals are not ready;
// then nothing is stored. It saves the library's balance, not the expected one.
void PaymentsManager::storeTokenBalance() {
    if (Globals* const registry = Globals::getIfReady()) {
        const auto balance = static_cast<int>(economy().getVirtualBalance(TOKEN_CURRENCY));
        registry->getStorage().store(BALANCE_STORAGE_KEY, balance, Storage::EXPIRES_AT_ONCE);
    }
}

// The outcome arrives through onBalanceSync or onBalanceSyncFailed.
void PaymentsManager::syncBalanceAndInventory() {
    if (hasStarted()) economy().fetchPlayerDetails(*mSyncDelegate);
}

// An empty list can mean that the economy has not started, that it has no catalog, or that the
// catalog has no items.
std::vector<PaymentsManager::SendaroPaymentsItem> PaymentsManager::getCatalog() const {
    const auto catalog = hasStarted() ? economy().getCatalog() : nullptr;
    if (!catalog) return {};

    std::vector<SendaroPaymentsItem> items;
    for (const auto& item : catalog->getItems()) {
        items.push_back(readCatalogItem(*item));
        LOG(Trace) << "Eco Item: " << items.back().name;
    }
    return items;
}

void PaymentsManager::purchase(const std::string& itemCode) {
    if (!hasStarted()) return;
    if (const auto item = findCatalogItem(itemCode)) {
        economy().purchase(*item, {});
    } else {
        // The store screen blocks all input until it hears an outcome.
        mEconomyDelegate->onPurchaseError(itemCode, QPX::EconomyErrorCode::InvalidItemSKU, "Unknown item", nullptr);
    }
}

void PaymentsManager::completePurchase(const std::string& transactionId) {
    if (hasStarted()) economy().finishPurchase(transactionId);
}

// Before the start the answer is false for every cohort, so don't keep it as final.
bool PaymentsManager::isPlayerInCohort(const std::string& cohortCode) const {
    return hasStarted() && std::ranges::any_of(economy().getCohorts(),
                                               [&](const auto& cohort) { return cohort->getCode() == cohortCode; });
}

std::string PaymentsManager::getLastPaymentPaidFreeStatus(std::int64_t amount) const {
    ENGINE_ASSERT(hasStarted(), "Economy manager not started, but payments being check");
    const std::int64_t bought = economy().getVirtualBalanceFromRealSpend(TOKEN_CURRENCY);
    return bought > 0 || bought == amount ? tracking::PAID_SPEND : tracking::MIXED_SPEND;
}

void PaymentsManager::restartWithNewAccount(const std::string& qid, const std::string& accessToken,
                                            const std::string& accountQid, const std::string& playerId,
                                            std::weak_ptr<ResultDelegate> callback) {
    // The old account is torn down before the library is initialized again, and hasStarted() has
    // to be true once more before tokens can be spent.
    economy().tearDown();
    mPendingTransactions = 0;  // They ended with their account, whose balance is not the next one's.
    initializeEconomyManager();

    // Set before the start, so that the answer finds its callback. It replaces that of an earlier
    // caller.
    mSwitchAccountsDelegate->setCallback(std::move(callback));
    startAccount(qid, accessToken, accountQid, playerId, *mSwitchAccountsDelegate);
}

// Takes the player ID before the access token, the reverse of restartWithNewAccount. All are
// strings, so the compiler will not notice a swap.
void PaymentsManager::mergeIntoAccount(const std::string& qid, const std::string& playerId,
                                       const std::string& accessToken, std::weak_ptr<ResultDelegate> callback) {
    if (!hasStarted()) return;
    mMergeResultCallback = std::move(callback);
    // Kept in a member because the switch delegate holds only a weak pointer; a local would be
    // gone before the switch ended.
    mMergeContinuation = ResultDelegate::create<&PaymentsManager::completeMerge>(this);

    const AuthManager& auth = globals().getAuthManager();
    const QPX::EconomySnid network = economy().getSnid();
    // The old account's identity has to be read now, since the restart below tears it down. The
    // token must match the network the account is on.
    mMergeSource = {
        network, economy().getPlayerId(), economy().getQid(),
        network == QPX::EconomySnid::FACEBOOK ? auth.getFacebookAccessToken() : auth.getSessionAccessToken()};
    restartWithNewAccount(qid, accessToken, qid, playerId, mMergeContinuation);
}

// It also follows a failed switch: the merge then fails in turn, which is how the caller hears of it.
void PaymentsManager::completeMerge() {
    // The new account is running by now if the switch succeeded, and the account noted in
    // mMergeSource is merged into it. The original caller's callback is attached only here, so it
    // hears of the merge and not of the switch.
    mMergeDelegate->setCallback(mMergeResultCallback);
    economy().merge(mMergeSource.network, mMergeSource.playerId, mMergeSource.qid, mMergeSource.accessToken,
                    *mMergeDelegate);
}

void PaymentsManager::performInitialTokenGrantOnStartup() {
    // Stored before the attempt, so a grant that cannot be made yet is tried again in this run or
    // a later one.
    globals().getStorage().store(INITIAL_GRANT_PENDING_KEY, true, Storage::NEVER_EXPIRES);
    tryPerformInitialTokenGrantOnStartupIfNeeded();
}

// The economy's start and the experiments may come in either order. Both lead to the same attempt,
// and whichever is later completes it.
void PaymentsManager::onExperimentsFetched() { tryPerformInitialTokenGrantOnStartupIfNeeded(); }

// Settles the initial grant first and then the queued ones. While the initial grant still waits
// for experiments, the early return holds the queue back too. With a balance of 0, an initial
// grant of 30 and a queued 10 end at 40; paid the other way round, the balance would be 10 and the
// initial grant would be skipped. The queue is emptied by the exchange before the loop, so a grant
// that had to wait again would not change the list being walked.
void PaymentsManager::tryPerformInitialTokenGrantOnStartupIfNeeded() {
    if (!hasStarted()) return;

    Storage& storage = globals().getStorage();
    if (storage.getBool(INITIAL_GRANT_PENDING_KEY)) {
        // An experiment chooses the amount.
        if (!globals().getExperiment().haveExperimentsBeenFetched()) return;
        const int amount = config<SerializedInt>(INITIAL_GRANT_CONFIG).getValue();
        if (amount > 0 && getRealTokenBalance() == 0) grantTokenAmount(amount, INITIAL_GRANT_REASON);
        // Removed even if nothing was granted, because the amount was 0 or the player already had
        // tokens: the question is settled once.
        storage.remove(INITIAL_GRANT_PENDING_KEY);
    }

    // Only now, since any of them would make a new player look like one who has had tokens.
    for (const Grant& grant : std::exchange(mWaitingGrants, {})) grantTokenAmount(grant.amount, grant.reason);
}

// Fires true or false for the start made by startup(). A change of account has its own delegate
// and does not fire it.
const SignalDispatcher<bool>& PaymentsManager::getStartupSignal() const { return mStartupDelegate->getStartupSignal(); }

// This and the getters below pass on the delegates' own signals. The references stay valid as long
// as this manager lives, including across a change of account, which keeps the same delegates.
const SignalDispatcher<>& PaymentsManager::onTransactionFailed() const {
    return mEconomyDelegate->onTransactionFailed();
}

const SignalDispatcher<>& PaymentsManager::onTransactionWarning() const {
    return mEconomyDelegate->onTransactionWarning();
}

const SignalDispatcher<>& PaymentsManager::onTransactionFinished() const {
    return mEconomyDelegate->onTransactionFinished();
}

const SignalDispatcher<>& PaymentsManager::onRestoreNonConsumablePurchasesInitiated() const {
    return mEconomyDelegate->onRestoreNonConsumablePurchasesInitiated();
}

const SignalDispatcher<>& PaymentsManager::onRestoreNonConsumablePurchasesError() const {
    return mEconomyDelegate->onRestoreNonConsumablePurchasesError();
}

const SignalDispatcher<std::string>& PaymentsManager::onPurchaseCancel() const {
    return mEconomyDelegate->onPurchaseCancel();
}

const SignalDispatcher<std::string>& PaymentsManager::onPurchaseWarning() const {
    return mEconomyDelegate->onPurchaseWarning();
}

const SignalDispatcher<std::string>& PaymentsManager::onPurchaseError() const {
    return mEconomyDelegate->onPurchaseError();
}

const SignalDispatcher<std::string>& PaymentsManager::onPurchaseSuccessPendingGrant() const {
    return mEconomyDelegate->onPurchaseSuccessPendingGrant();
}

const SignalDispatcher<PaymentsManager::SendaroPaymentsPurchasedItem>& PaymentsManager::handlePurchase() const {
    return mEconomyDelegate->handlePurchase();
}

const SignalDispatcher<PaymentsManager::SendaroPaymentsPurchasedItem>& PaymentsManager::onPurchaseFinished() const {
    return mEconomyDelegate->onPurchaseFinished();
}

const SignalDispatcher<std::string>& PaymentsManager::onSyncFailed() const { return mEconomyDelegate->onSyncFailed(); }

const SignalDispatcher<bool>& PaymentsManager::onSync() const { return mEconomyDelegate->onSync(); }

// The two balance signals answer syncBalanceAndInventory and come from the sync delegate,
// separately from onSync and onSyncFailed above.
const SignalDispatcher<>& PaymentsManager::onBalanceSyncFailed() const { return mSyncDelegate->onBalanceSyncFailed(); }

const SignalDispatcher<>& PaymentsManager::onBalanceSync() const { return mSyncDelegate->onBalanceSync(); }

}  // namespace engine
