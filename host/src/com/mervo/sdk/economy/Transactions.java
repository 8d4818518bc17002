package com.mervo.sdk.economy;

import com.mervo.host.Host;
import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord;
import com.mervo.sdk.economy.model.TransactionRecord;
import com.mervo.sdk.economy.model.TransactionRecord.Origin;
import com.mervo.sdk.economy.model.TransactionRecord.Status;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.Queue;
import java.util.UUID;
import java.util.concurrent.ConcurrentLinkedQueue;

/**
 * The virtual transactions of one account, from their beginning to their one end callback.
 *
 * <p>A commit is written down at once, but the balance shows it only between frames. The game reads the balance right
 * after committing and adds the amount itself, so an earlier change would be counted twice.
 */
final class Transactions {
    /** Far beyond any real amount, and small enough that sums cannot overflow. The server has the same limit. */
    private static final long MAX_AMOUNT = 1_000_000_000_000L;

    private final Ledger ledger;
    private final EconomyListener listener;
    private final Runnable onRecorded;
    private final Map<String, TransactionRecord> open = new LinkedHashMap<>();
    private final Queue<Runnable> endings = new ConcurrentLinkedQueue<>();

    Transactions(Ledger ledger, EconomyListener listener, Runnable onRecorded) {
        this.ledger = ledger;
        this.listener = listener;
        this.onRecorded = onRecorded;
    }

    static String newId() {
        return UUID.randomUUID().toString();
    }

    static TransactionRecord newRecord(String id, String reason, Origin origin) {
        return new TransactionRecord(id, reason, origin, Host.clock().instant().getEpochSecond());
    }

    /** False if the id is in use. */
    synchronized boolean begin(TransactionRecord transaction) {
        String id = transaction.getTransactionIdentifier();
        return !ledger.knows(id) && open.putIfAbsent(id, transaction) == null;
    }

    synchronized void add(String id, AccountAdjustmentRecord adjustment) {
        requireOpen(id).add(checked(adjustment));
    }

    synchronized boolean isCovered(String id) {
        return open.containsKey(id) && covers(open.get(id).getAdjustmentRecords());
    }

    boolean covers(List<AccountAdjustmentRecord> adjustments) {
        return ledger.committedWallet().shortfall(adjustments).isEmpty();
    }

    synchronized void commit(String id) {
        TransactionRecord transaction = requireOpen(id);
        open.remove(id);
        endings.add(record(transaction));
        Host.betweenFrames(this::endCommitted);
    }

    /** Begins, fills and commits in one step, and answers the transaction's id. */
    synchronized String commit(TransactionRecord transaction, List<AccountAdjustmentRecord> adjustments) {
        adjustments.forEach(adjustment -> transaction.add(checked(adjustment)));
        begin(transaction);
        commit(transaction.getTransactionIdentifier());
        return transaction.getTransactionIdentifier();
    }

    /** Sets the transaction aside for {@link #commitIncurred}. */
    synchronized void incur(String id) {
        requireOpen(id).setStatus(Status.INCURRED);
    }

    synchronized void commitIncurred() {
        for (TransactionRecord transaction : List.copyOf(open.values())) {
            if (transaction.getStatus() == Status.INCURRED) {
                commit(transaction.getTransactionIdentifier());
            }
        }
    }

    /** Ends what has been committed so far. It holds no lock, because the listener calls back into the economy. */
    void endCommitted() {
        for (int left = endings.size(); left > 0; left--) {
            Optional.ofNullable(endings.poll()).ifPresent(Runnable::run);
        }
    }

    /** Writes the transaction down if it can be, and answers how it is to end. */
    private Runnable record(TransactionRecord transaction) {
        try {
            Optional<ErrorCode> shortfall = ledger.committedWallet().shortfall(transaction.getAdjustmentRecords());
            if (shortfall.isPresent()) {
                throw new EconomyException(shortfall.get(), "The account does not cover the transaction");
            }
            ledger.recordHidden(transaction);
            return () -> finish(transaction);
        } catch (EconomyException e) {
            transaction.setStatus(Status.FAILED);
            return () -> listener.onTransactionFailed(transaction, e.code, e.getMessage());
        }
    }

    private void finish(TransactionRecord transaction) {
        ledger.show(transaction);
        listener.onTransactionFinished(transaction);
        onRecorded.run();
    }

    private TransactionRecord requireOpen(String id) {
        if (!open.containsKey(id)) {
            throw new IllegalArgumentException("No open transaction " + id);
        }
        return open.get(id);
    }

    /** The server would refuse it, and with it every later sync. */
    private static AccountAdjustmentRecord checked(AccountAdjustmentRecord adjustment) {
        for (long amount : new long[] {adjustment.getAmount(), adjustment.getDuration()}) {
            if (amount < 0 || amount > MAX_AMOUNT) {
                throw new IllegalArgumentException("The amount " + amount + " is out of range");
            }
        }
        return adjustment;
    }
}
