package com.mervo.sdk.economy;

import android.app.Activity;
import android.content.Context;
import com.google.gson.JsonObject;
import com.mervo.host.Host;
import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.Economy.Snid;
import com.mervo.sdk.economy.listener.ApplyCouponListener;
import com.mervo.sdk.economy.listener.CustomAttributesListener;
import com.mervo.sdk.economy.listener.FailureListener;
import com.mervo.sdk.economy.listener.GenericRequestListener;
import com.mervo.sdk.economy.listener.RealMoneyPurchaseHistoryListener;
import com.mervo.sdk.economy.listener.StartupListener;
import com.mervo.sdk.economy.listener.TransactionHistoryListener;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord.Type;
import com.mervo.sdk.economy.model.Catalog;
import com.mervo.sdk.economy.model.Cohort;
import com.mervo.sdk.economy.model.Currency;
import com.mervo.sdk.economy.model.Good;
import com.mervo.sdk.economy.model.Item;
import com.mervo.sdk.economy.model.PlayerMessage;
import com.mervo.sdk.economy.model.Price;
import com.mervo.sdk.economy.model.RealMoneyPurchase;
import com.mervo.sdk.economy.model.TransactionRecord;
import com.mervo.sdk.economy.model.TransactionRecord.Origin;
import com.mervo.sdk.economy.model.VirtualPurchase;
import com.mervo.server.http.Json;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.function.Consumer;
import java.util.function.Function;
import java.util.function.Predicate;
import org.json.JSONObject;

/**
 * The economy's public face, which the native half calls by name. No method waits for the network: those that need it
 * answer through a listener. Before an account has started, queries answer as for an empty one, requests fail with
 * DeveloperError, and transactions throw.
 */
public final class EconomyManager {
    public enum InstallationSource { GOOGLE_PLAY_STORE, AMAZON_APP_STORE, APPLE_APP_STORE, CN_360 }

    public enum TestEnvironment { NONE, SMOKE, STAGING, STAGING_HTTP_DIRECT, DEVELOPMENT, STAGING_HYBRID, SMOKE_HYBRID }

    static final String TAG = "Economy";

    /** Marks the store's activity result on a phone. */
    private static final int ACTIVITY_REQUEST_CODE = 1001;
    private static final int NO_CHECKPOINT = -1;
    private static final EconomyManager SHARED = new EconomyManager();

    private volatile EconomyRuntime runtime;

    private EconomyManager() {}

    /** Called once per run of the host; nothing of an earlier run stays but its files. */
    public static void start() {
        SHARED.runtime = new EconomyRuntime();
    }

    public static EconomyManager getSharedManager() {
        return SHARED;
    }

    // Life cycle.

    public void initialize(Context context, EconomyListener listener, String version, int gameId, int gameSkuId,
            InstallationSource source, String appKey) {
        runtime.listener = listener;
        runtime.appKey = appKey;
        runtime.options.applicationVersion = version;
        runtime.options.gameId = gameId;
        runtime.options.gameSkuId = gameSkuId;
        runtime.options.installationSource = source;
        runtime.loadCatalog();
    }

    public void allowOfflineAccountCreation(
            List<String> currencies, Map<String, Long> balances, Map<String, Integer> inventory) {
        var holdings = new ArrayList<AccountAdjustmentRecord>();
        currencies.forEach(code -> holdings.add(Adjustments.currencyChange(code, balances.getOrDefault(code, 0L))));
        inventory.forEach((code, count) -> holdings.add(Adjustments.goodChange(code, count)));
        runtime.openingHoldings = holdings;
    }

    public void disallowOfflineAccountCreation() {
        runtime.openingHoldings = null;
    }

    public void startup(Snid snid, String snuid, String accessToken, String qid, String playerId, double syncDelay,
            double syncInterval, StartupListener listener) {
        startup(snid, snuid, accessToken, qid, playerId, syncDelay, syncInterval, NO_CHECKPOINT, listener);
    }

    public void startup(Snid snid, String snuid, String accessToken, String qid, String playerId, double syncDelay,
            double syncInterval, int checkpoint, StartupListener listener) {
        runtime.start(new Identity(snid, snuid, accessToken, qid, playerId), checkpoint, listener);
        startSyncTimer(syncDelay, syncInterval);
    }

    /** Moves the holdings of the named account into the started one. */
    public void merge(Snid snid, String playerId, String qid, String accessToken, StartupListener listener) {
        runtime.submit(listener, () -> {
            runtime.mergeFrom(new Identity(snid, qid, accessToken, qid, playerId));
            return listener::onSuccess;
        });
    }

    public void discardLocalTransactions(int checkpoint, StartupListener listener) {
        runtime.submit(listener, () -> {
            runtime.started().account().ledger().discardAfter(checkpoint);
            return listener::onSuccess;
        });
    }

    public boolean hasStarted() {
        return runtime.session().isPresent();
    }

    /** Sends what is unsent and stops the timer; the account stays started. */
    public void stop() {
        runtime.schedule.syncSoon();
        stopSyncTimer();
    }

    /** Like {@link #tearDown}, and lets go of the catalogue too. */
    public void close() {
        tearDown();
        runtime.catalog = null;
    }

    public void tearDown() {
        runtime.tearDown();
    }

    // Configuration.

    public void enableLogging() {
        runtime.logging = true;
    }

    public void disableLogging() {
        runtime.logging = false;
    }

    public void setUseTestEnvironment(TestEnvironment environment) {
        runtime.options.testEnvironment = environment;
    }

    public void setUseDeveloperMode(boolean enabled) {
        runtime.options.developerMode = enabled;
    }

    public void setClientTime(String time) {
        runtime.options.clientTime = time;
    }

    public void setUseCurrentClientTime(boolean enabled) {
        runtime.options.useCurrentClientTime = enabled;
    }

    public void setTrackSnid(Snid snid) {
        runtime.options.trackSnid = snid;
    }

    public void setTrackClientId(int clientId) {
        runtime.options.trackClientId = clientId;
    }

    /** How long a change waits before it is sent. */
    public void setEventSenderDelay(long millis) {
        runtime.schedule.setSendDelay(millis);
    }

    /** Takes back the delay, environment and time that the setters above have set. */
    public void overrideDefaultRuntimeValues() {
        setEventSenderDelay(0);
        setUseTestEnvironment(TestEnvironment.NONE);
        setUseDeveloperMode(false);
        setUseCurrentClientTime(true);
    }

    public void handleCatalogVersion(String version) {
        if (getCatalog() == null || !version.equals(getCatalog().getVersion())) {
            runtime.loadCatalog();
        }
    }

    public void incrementCounter(String name, int by) {
        runtime.options.counters.merge(name, by, Integer::sum);
    }

    public void setPushNotificationContactToken(String token) {
        runtime.options.pushContactToken = token;
    }

    public String getPushNotificationContactToken() {
        return runtime.options.pushContactToken;
    }

    public boolean isAirplaneMode() {
        return !Host.isOnline();
    }

    public int getActivityRequestCode() {
        return ACTIVITY_REQUEST_CODE;
    }

    // Identity.

    public int getGameId() {
        return runtime.options.gameId;
    }

    public int getGameSkuId() {
        return runtime.options.gameSkuId;
    }

    public String getApplicationVersion() {
        return runtime.options.applicationVersion;
    }

    public String getClientReceiptKey() {
        return runtime.appKey;
    }

    public Snid getSnid() {
        return identity(Identity::snid);
    }

    public String getSnuid() {
        return identity(Identity::snuid);
    }

    public String getQid() {
        return identity(Identity::qid);
    }

    /** The server knows an account by the Qid that the device has for it. */
    public String getServerQid() {
        return getQid();
    }

    public String getPlayerId() {
        return identity(Identity::playerId);
    }

    // Syncing with the server.

    public void fetchCatalog(GenericRequestListener listener) {
        runtime.submit(listener, () -> {
            runtime.loadCatalog();
            return listener::onSuccess;
        });
    }

    public void fetchCurrenciesAndGoods(GenericRequestListener listener) {
        fetchCatalog(listener);
    }

    public void fetchPlayerDetails(GenericRequestListener listener) {
        runtime.submit(listener, () -> {
            runtime.sync(runtime.started());
            return listener::onSuccess;
        });
    }

    /** The device keeps no transactions of the server, only its wallet, which the fetch replaces. */
    public void discardServerTransactionsAndCommitIncurred(GenericRequestListener listener) {
        runtime.session().ifPresent(session -> session.transactions().commitIncurred());
        fetchPlayerDetails(listener);
    }

    public int getLastSyncedCheckpoint() {
        return ledger().map(Ledger::syncedCheckpoint).orElse(0);
    }

    public int getCurrentCheckpoint() {
        return ledger().map(Ledger::checkpoint).orElse(0);
    }

    public void startSyncTimer(double delaySeconds, double intervalSeconds) {
        runtime.schedule.startTimer(delaySeconds, intervalSeconds);
    }

    public void stopSyncTimer() {
        runtime.schedule.stopTimer();
    }

    public void disableTimers() {
        runtime.schedule.setEnabled(false);
    }

    public void reenableTimers() {
        runtime.schedule.setEnabled(true);
    }

    // The catalogue.

    /** Null before {@link #initialize}. */
    public Catalog getCatalog() {
        return runtime.catalog;
    }

    public Currency getCurrency(String code) {
        return fromCatalog(catalog -> catalog.getCurrencyByCode(code));
    }

    public List<Currency> getCurrencies() {
        return fromCatalog(Catalog::getCurrencies);
    }

    public List<Good> getGoods() {
        return fromCatalog(Catalog::getGoods);
    }

    public List<Good> getGoods(String type) {
        return fromCatalog(catalog -> listWhere(catalog.getGoods(), good -> type.equals(good.getType())));
    }

    public Good getGoodByCode(String code) {
        return fromCatalog(catalog -> catalog.getGoodByCode(code));
    }

    public List<Cohort> getCohorts() {
        return hasStarted() ? new ArrayList<>(List.of(wallet().payer ? Cohort.PAYERS : Cohort.NON_PAYERS))
                            : new ArrayList<>();
    }

    public String getPriceInStoreLocale(double amount, String currencyCode) {
        return new Price(amount, currencyCode, true).inStoreLocale();
    }

    public String getPriceInStoreLocale(Price price) {
        return price.inStoreLocale();
    }

    /** Whatever has a price is offered, unless it gives a durable good that the player owns already. */
    public boolean shouldOfferForPurchase(Item item) {
        Predicate<Good> owned = good -> good.isDurable() && getQuantityInInventory(good.getCode()) > 0;
        return !item.isFree()
                && getGoods().stream().filter(owned).noneMatch(good -> item.getAdjustmentAmount(good.getCode()) > 0);
    }

    // Balances and inventory.

    public long getVirtualBalance(String currencyCode) {
        return getVirtualBalances().getOrDefault(currencyCode, 0L);
    }

    public long getVirtualBalanceFromRealSpend(String currencyCode) {
        return getVirtualBalancesFromRealSpend().getOrDefault(currencyCode, 0L);
    }

    public Map<String, Long> getVirtualBalances() {
        return wallet().balances;
    }

    public Map<String, Long> getVirtualBalancesFromRealSpend() {
        return wallet().paidBalances;
    }

    public int getQuantityInInventory(String goodCode) {
        return getFullInventory().getOrDefault(goodCode, 0);
    }

    public Map<String, Integer> getFullInventory() {
        return wallet().inventory(Host.clock().instant().getEpochSecond());
    }

    /** Whether the account covers an open transaction, counting commits that the balance does not show yet. */
    public boolean checkBalance(String transactionId) {
        return hasStarted() && transactions().isCovered(transactionId);
    }

    public boolean checkBalance(Item item, int quantity) {
        return hasStarted() && transactions().covers(Adjustments.of(item, quantity));
    }

    public boolean checkBalance(Item item, String currencyCode, int quantity) {
        Price price = item.getVirtualPrice(currencyCode);
        return hasStarted() && price != null && transactions().covers(Adjustments.purchase(item, price, quantity));
    }

    /** Brings holdings over from elsewhere, as decimal texts by code. With {@code replace} they are totals. */
    public void setBalancesAndInventory(Map<String, String> balances, Map<String, String> inventory,
            Map<String, String> loanSeconds, boolean replace) {
        Wallet base = replace ? ledger().map(Ledger::committedWallet).orElseGet(Wallet::new) : new Wallet();
        var changes = new ArrayList<AccountAdjustmentRecord>();
        balances.forEach((code, amount)
                                 -> changes.add(Adjustments.currencyChange(
                                         code, Long.parseLong(amount) - base.balances.getOrDefault(code, 0L))));
        inventory.forEach((code, count)
                                  -> changes.add(Adjustments.goodChange(
                                          code, Long.parseLong(count) - base.goods.getOrDefault(code, 0L))));
        loanSeconds.forEach((code, seconds) -> changes.add(Adjustments.loan(code, Long.parseLong(seconds))));
        transactions().commit(newTransaction("migration", Origin.MIGRATION), changes);
    }

    // Store purchases. The store's dialog takes its turn between frames, as a phone's would.

    /** Never throws: the game blocks all input until it hears an outcome. */
    public void purchase(Item item, Activity activity, Map<String, String> extras) {
        Host.betweenFrames(() -> {
            try {
                runtime.started().store().purchase(item, extras);
            } catch (EconomyException e) {
                runtime.listener.onPurchaseError(item == null ? "" : item.getCode(), e.code, e.getMessage());
            }
        });
    }

    public void finishPurchase(String transactionId) {
        Host.betweenFrames(() -> runtime.session().ifPresent(session -> session.store().finish(transactionId)));
    }

    public void finishPurchase(RealMoneyPurchase purchase) {
        finishPurchase(purchase.getTransactionIdentifier());
    }

    /** Everything on sale is consumable, so all that can be restored is what the store still holds back. */
    public void restoreNonConsumablePurchases() {
        Host.betweenFrames(() -> {
            try {
                Store store = runtime.started().store();
                runtime.listener.onRestoreNonConsumablePurchasesInitiated();
                store.offerHeldPurchases();
            } catch (EconomyException e) {
                runtime.listener.onRestoreNonConsumablePurchasesError(ErrorCode.FailedToRestore, e.getMessage());
            }
        });
    }

    // Transactions made from a catalogue item.

    public String purchaseVirtual(Item item, String currencyCode, int quantity) {
        Price price = Objects.requireNonNull(item.getVirtualPrice(currencyCode), "The item has no such price");
        TransactionRecord transaction = newTransaction("purchase/" + item.getCode(), Origin.GAME);
        transaction.setPurchase(new VirtualPurchase(transaction.getTransactionIdentifier(), item, quantity, price));
        return transactions().commit(transaction, Adjustments.purchase(item, price, quantity));
    }

    public String rewardVirtual(Item item, int quantity) {
        return commitItem("reward/", item, quantity);
    }

    public String spendVirtual(Item item, int quantity) {
        return commitItem("spend/", item, quantity);
    }

    public String exchangeVirtual(Item item, int quantity) {
        return commitItem("exchange/", item, quantity);
    }

    // Transactions made by hand.

    public String beginVirtualTransaction(String name) {
        return begin(newTransaction(name, Origin.GAME));
    }

    /** False if the id is in use. */
    public boolean beginVirtualTransaction(String name, String transactionId) {
        return transactions().begin(Transactions.newRecord(transactionId, name, Origin.GAME));
    }

    public String beginTransferVirtualTransaction(String name, Snid snid, long receiverQid) {
        return beginTransferVirtualTransaction(name, snid, Long.toString(receiverQid));
    }

    public String beginTransferVirtualTransaction(String name, Snid snid, String receiverQid) {
        TransactionRecord transfer = newTransaction(name, Origin.GIFT);
        transfer.setReceiver(snid, receiverQid);
        return begin(transfer);
    }

    public void grantVirtualCurrency(String transactionId, String currencyCode, long amount) {
        transactions().add(transactionId, new AccountAdjustmentRecord(Type.GRANT_CURRENCY, currencyCode, amount));
    }

    public void reduceVirtualCurrency(String transactionId, String currencyCode, long amount) {
        transactions().add(transactionId, new AccountAdjustmentRecord(Type.REDUCE_CURRENCY, currencyCode, amount));
    }

    public void transferVirtualCurrency(String transactionId, String currencyCode, long amount) {
        reduceVirtualCurrency(transactionId, currencyCode, amount);
    }

    public void grantGood(String transactionId, String goodCode, int quantity) {
        transactions().add(transactionId, new AccountAdjustmentRecord(Type.GRANT_GOOD, goodCode, quantity));
    }

    public void grantGoodForDuration(String transactionId, String goodCode, long seconds) {
        transactions().add(transactionId, Adjustments.loan(goodCode, seconds));
    }

    public void removeGood(String transactionId, String goodCode, int quantity) {
        transactions().add(transactionId, new AccountAdjustmentRecord(Type.REMOVE_GOOD, goodCode, quantity));
    }

    public void transferGood(String transactionId, String goodCode, int quantity) {
        removeGood(transactionId, goodCode, quantity);
    }

    public void commitTransaction(String transactionId) {
        transactions().commit(transactionId);
    }

    public void incurTransaction(String transactionId) {
        transactions().incur(transactionId);
    }

    public void commitIncurredTransactions() {
        transactions().commitIncurred();
    }

    // History.

    public void getLocalVirtualTransactionHistory(TransactionHistoryListener listener) {
        request(listener, account -> account.ledger().history(false), listener::onSuccess);
    }

    public void getLocalRealTransactionHistory(TransactionHistoryListener listener) {
        request(listener, account -> account.ledger().history(true), listener::onSuccess);
    }

    public void fetchRealMoneyPurchaseHistory(RealMoneyPurchaseHistoryListener listener) {
        request(listener, this::syncAndListPurchases, listener::onSuccess);
    }

    // Player messages.

    public List<PlayerMessage> getAllPlayerMessages() {
        return ledger().map(Ledger::messages).orElseGet(ArrayList::new);
    }

    public List<PlayerMessage> getPlayerMessages(boolean acknowledged) {
        return listWhere(getAllPlayerMessages(), message -> message.isAcknowledged() == acknowledged);
    }

    public PlayerMessage getPlayerMessage(String code) {
        return getAllPlayerMessages().stream().filter(each -> code.equals(each.getCode())).findFirst().orElse(null);
    }

    /** False if there is no such message. */
    public boolean acknowledgePlayerMessage(String code) {
        PlayerMessage message = getPlayerMessage(code);
        if (message != null) {
            message.setAcknowledged(true);
            runtime.schedule.syncSoon();
        }
        return message != null;
    }

    public boolean hasUnacknowledgedPlayerMessages() {
        return !getPlayerMessages(false).isEmpty();
    }

    // Incentives, coupons and custom attributes. An incentive's data is for ad networks, and there are none here.

    public void prepareIncentive(Item item, JSONObject data, GenericRequestListener listener) {
        runtime.submit(listener, () -> {
            requireReward(item, ErrorCode.PrepareIncentiveError);
            return listener::onSuccess;
        });
    }

    public void applyIncentive(Item item, JSONObject data, GenericRequestListener listener) {
        runtime.submit(listener, () -> {
            requireReward(item, ErrorCode.ApplyIncentiveError);
            rewardVirtual(item, 1);
            return listener::onSuccess;
        });
    }

    public void applyCoupon(String code, ApplyCouponListener listener) {
        request(listener, account -> redeemAndSync(account, code), listener::onSuccess);
    }

    public void fetchAllCustomAttributes(CustomAttributesListener listener) {
        requestAttributes(new JsonObject(), ErrorCode.FetchCustomAttributesError, listener);
    }

    public void fetchCustomAttributes(String group, CustomAttributesListener listener) {
        requestAttributes(Json.object("group", group), ErrorCode.FetchCustomAttributesError, listener);
    }

    public void storeCustomAttribute(String group, String name, String value, CustomAttributesListener listener) {
        JsonObject attribute = Json.object("group", group, "name", name, "value", value);
        requestAttributes(attribute, ErrorCode.StoreCustomAttributesError, listener);
    }

    @FunctionalInterface
    private interface Query<T> {
        T ask(PlayerAccount account) throws EconomyException;
    }

    private <T> void request(FailureListener listener, Query<T> query, Consumer<T> onSuccess) {
        runtime.submit(listener, () -> {
            T result = query.ask(runtime.started().account());
            return () -> onSuccess.accept(result);
        });
    }

    private void requestAttributes(JsonObject query, ErrorCode onFailure, CustomAttributesListener listener) {
        request(listener, account -> account.client().attributes(query, onFailure), listener::onSuccess);
    }

    private List<RealMoneyPurchase> syncAndListPurchases(PlayerAccount account) throws EconomyException {
        account.sync(runtime.options);
        return account.client().purchases();
    }

    private TransactionRecord redeemAndSync(PlayerAccount account, String coupon) throws EconomyException {
        TransactionRecord grant = account.client().redeem(coupon);
        account.sync(runtime.options);
        return grant;
    }

    private void requireReward(Item item, ErrorCode otherwise) throws EconomyException {
        runtime.started();
        if (item == null || item.getStereotype() != Item.Stereotype.REWARD) {
            throw new EconomyException(otherwise, "The item is not a reward");
        }
    }

    private Optional<Ledger> ledger() {
        return runtime.session().map(session -> session.account().ledger());
    }

    private Wallet wallet() {
        return ledger().map(Ledger::wallet).orElseGet(Wallet::new);
    }

    private <T> T identity(Function<Identity, T> part) {
        return runtime.session().map(session -> part.apply(session.account().identity())).orElse(null);
    }

    private <T> T fromCatalog(Function<Catalog, T> query) {
        return Optional.ofNullable(getCatalog()).map(query).orElse(null);
    }

    private Transactions transactions() {
        return runtime.session()
                .orElseThrow(() -> new IllegalStateException("The economy has not started"))
                .transactions();
    }

    private String begin(TransactionRecord transaction) {
        transactions().begin(transaction);
        return transaction.getTransactionIdentifier();
    }

    private String commitItem(String prefix, Item item, int quantity) {
        return transactions().commit(
                newTransaction(prefix + item.getCode(), Origin.GAME), Adjustments.of(item, quantity));
    }

    private static TransactionRecord newTransaction(String name, Origin origin) {
        return Transactions.newRecord(Transactions.newId(), name, origin);
    }

    private static <T> List<T> listWhere(List<T> all, Predicate<T> wanted) {
        return new ArrayList<>(all.stream().filter(wanted).toList());
    }
}
