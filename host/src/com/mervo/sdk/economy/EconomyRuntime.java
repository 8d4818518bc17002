package com.mervo.sdk.economy;

import android.util.Log;
import com.mervo.host.Host;
import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.listener.FailureListener;
import com.mervo.sdk.economy.listener.StartupListener;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord;
import com.mervo.sdk.economy.model.Catalog;
import com.mervo.sdk.economy.model.TransactionRecord;
import com.mervo.sdk.economy.model.TransactionRecord.Origin;
import com.mervo.server.Secrets;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ScheduledExecutorService;

/**
 * The economy during one run of the host: its settings, its worker, and the account that is started. Requests run on
 * the one worker, in order, so no two syncs of a ledger overlap. Listeners are never called under a lock.
 */
final class EconomyRuntime {
    /** A started account. */
    record Session(PlayerAccount account, Transactions transactions, Store store) {}

    /** Work for the worker. It answers how to tell its listener of the success. */
    @FunctionalInterface
    interface Task {
        Runnable run() throws EconomyException;
    }

    /** A fixed id, so that the server grants the opening holdings once however many devices start offline. */
    private static final String OPENING_TRANSACTION = "opening";

    final ClientOptions options = new ClientOptions();
    final SyncSchedule schedule;
    volatile EconomyListener listener;
    volatile String appKey = "";
    volatile boolean logging = true;
    volatile Catalog catalog;
    /** What an account holds when it is created offline; null when that is not allowed. */
    volatile List<AccountAdjustmentRecord> openingHoldings;

    private final Path folder = Host.dataFolder().resolve("economy");
    private final ScheduledExecutorService worker = Host.newWorker(EconomyManager.TAG);
    /** One per player, so that a sync still under way and the next start do not overwrite each other's file. */
    private final Map<String, Ledger> ledgers = new ConcurrentHashMap<>();
    private volatile Session session;
    /** The account whose start is under way. */
    private PlayerAccount starting;

    EconomyRuntime() {
        schedule = new SyncSchedule(worker, this::syncInBackground);
        Host.onNetworkChange(online -> schedule.syncSoon());
    }

    Optional<Session> session() {
        return Optional.ofNullable(session);
    }

    Session started() throws EconomyException {
        return session().orElseThrow(
                () -> new EconomyException(ErrorCode.DeveloperError, "The economy has not started"));
    }

    void loadCatalog() {
        catalog = StoreCatalog.load(folder);
    }

    /** Runs the task on the worker; its listener gets exactly one answer. */
    void submit(FailureListener requester, Task task) {
        Objects.requireNonNull(requester, "A request needs a listener");
        worker.execute(() -> answerOf(requester, task).run());
    }

    /** A checkpoint of 0 or more first discards the later local transactions. */
    void start(Identity identity, int checkpoint, StartupListener requester) {
        Objects.requireNonNull(listener, "The economy has not been initialized");
        tearDown();
        PlayerAccount account = accountOf(identity);
        synchronized (this) {
            starting = account;
        }
        submit(requester, () -> {
            if (checkpoint >= 0) {
                account.ledger().discardAfter(checkpoint);
            }
            open(account);
            Session opened = publish(account);
            return () -> {
                requester.onSuccess();
                offerHeldPurchases(opened);
            };
        });
    }

    /** Ends the committed transactions while the account still counts as started, then leaves it. */
    void tearDown() {
        session().ifPresent(leaving -> leaving.transactions().endCommitted());
        synchronized (this) {
            session = null;
            starting = null;
        }
        schedule.stopTimer();
    }

    /** Blocks. The server empties the source, so a repeated merge finds nothing to move. */
    void mergeFrom(Identity source) throws EconomyException {
        Session target = started();
        if (source.playerId().equals(target.account().identity().playerId())) {
            return;
        }
        PlayerAccount left = accountOf(source);
        left.sync(options);
        target.account().client().mergeFrom(source);
        left.ledger().handOverTo(target.account().ledger());
        sync(target);
    }

    /** Blocks; tells whether a balance changed. */
    boolean sync(Session current) throws EconomyException {
        boolean changed = current.account().sync(options);
        offerHeldPurchases(current);
        return changed;
    }

    private PlayerAccount accountOf(Identity identity) {
        // A player id comes from outside, so it never becomes part of a path as it stands.
        Ledger ledger = ledgers.computeIfAbsent(
                identity.playerId(), id -> new Ledger(folder.resolve(Secrets.sha256(id) + ".json")));
        return new PlayerAccount(identity, ledger, new EconomyClient(identity, appKey));
    }

    /** Takes the server's word if it can be had. An account that this device knows starts without it. */
    private void open(PlayerAccount account) throws EconomyException {
        try {
            account.sync(options);
        } catch (EconomyException e) {
            if (account.ledger().isNew()) {
                createOffline(account.ledger(), e);
            }
            log("Starting without the server: " + e.getMessage());
        }
    }

    private void createOffline(Ledger ledger, EconomyException cause) throws EconomyException {
        List<AccountAdjustmentRecord> holdings = openingHoldings;
        if (holdings == null || cause.code == ErrorCode.ServerRejectedRequest) {
            throw cause;
        }
        TransactionRecord opening = Transactions.newRecord(OPENING_TRANSACTION, OPENING_TRANSACTION, Origin.SYNC);
        holdings.forEach(opening::add);
        ledger.record(opening);
    }

    private synchronized Session publish(PlayerAccount account) throws EconomyException {
        if (starting != account) {
            throw new EconomyException(ErrorCode.DeveloperError, "The economy was torn down while it started");
        }
        session = new Session(account, new Transactions(account.ledger(), listener, schedule::syncSoon),
                new Store(account, listener, schedule::syncSoon));
        log("Started " + account.identity());
        return session;
    }

    /** Between frames, like every change that the game could otherwise see in the middle of a transaction. */
    private void offerHeldPurchases(Session current) {
        Host.betweenFrames(() -> {
            if (session == current) {
                current.store().offerHeldPurchases();
            }
        });
    }

    private void syncInBackground() {
        Session current = session;
        if (current == null || !Host.isOnline()) {
            return;
        }
        try {
            listener.onSync(sync(current));
        } catch (EconomyException e) {
            listener.onSyncFailed(e.code, e.getMessage());
        }
    }

    private static Runnable answerOf(FailureListener requester, Task task) {
        try {
            return task.run();
        } catch (EconomyException e) {
            return () -> requester.onError(e.code, e.getMessage());
        } catch (RuntimeException e) {
            Log.e(EconomyManager.TAG, "A request failed", e);
            return () -> requester.onError(ErrorCode.UnknownError, e.getClass().getSimpleName());
        }
    }

    private void log(String message) {
        if (logging) {
            Log.i(EconomyManager.TAG, message);
        }
    }
}
