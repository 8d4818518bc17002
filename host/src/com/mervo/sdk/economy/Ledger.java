package com.mervo.sdk.economy;

import com.google.gson.Gson;
import com.mervo.host.StateFile;
import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.model.PlayerMessage;
import com.mervo.sdk.economy.model.RealMoneyPurchase;
import com.mervo.sdk.economy.model.TransactionRecord;
import com.mervo.sdk.economy.model.TransactionRecord.Status;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.function.Predicate;

/**
 * This device's durable record of one account: the wallet that the server last reported, and the transactions that the
 * server has not confirmed yet. Every balance is the one plus the others, so a sync can never count anything twice.
 */
final class Ledger {
    private static final int HISTORY_LENGTH = 100;
    private static final Gson GSON = new Gson();

    /** The file's content. */
    private static final class State {
        Wallet confirmed = new Wallet();
        List<TransactionRecord> unsent = new ArrayList<>();
        List<TransactionRecord> history = new ArrayList<>();
        /** Paid for, but not credited yet. */
        List<RealMoneyPurchase> heldPurchases = new ArrayList<>();
        List<PlayerMessage> messages = new ArrayList<>();
        int checkpoint;
        int syncedCheckpoint;
    }

    private final Path file;
    /** Ids of recorded transactions that the balance must not show yet. A restart shows them all. */
    private final Set<String> hidden = new HashSet<>();
    private State state;

    Ledger(Path file) {
        this.file = file;
        state = StateFile.read(file, State.class).orElseGet(State::new);
    }

    /** Whether this device has no record of the account yet. */
    boolean isNew() {
        return !Files.exists(file);
    }

    /** The wallet as the game sees it. */
    synchronized Wallet wallet() {
        return confirmedPlus(shownUnsent());
    }

    /** The wallet as it will be once every recorded transaction shows. */
    synchronized Wallet committedWallet() {
        return confirmedPlus(state.unsent);
    }

    /** Writes the transaction down, but keeps it out of the balance until {@link #show}. */
    synchronized void recordHidden(TransactionRecord transaction) throws EconomyException {
        change(() -> append(transaction));
        hidden.add(transaction.getTransactionIdentifier());
    }

    synchronized void show(TransactionRecord transaction) {
        hidden.remove(transaction.getTransactionIdentifier());
    }

    synchronized void record(TransactionRecord transaction) throws EconomyException {
        change(() -> append(transaction));
    }

    synchronized boolean knows(String transactionId) {
        return state.history.stream().anyMatch(known -> known.getTransactionIdentifier().equals(transactionId));
    }

    synchronized void hold(RealMoneyPurchase purchase) throws EconomyException {
        change(() -> state.heldPurchases.add(purchase));
    }

    synchronized List<RealMoneyPurchase> heldPurchases() {
        return new ArrayList<>(state.heldPurchases);
    }

    /** Turns the held purchase of the same id into its grant, in one write. False if it is held no longer. */
    synchronized boolean credit(TransactionRecord grant) throws EconomyException {
        Predicate<RealMoneyPurchase> same =
                held -> held.getTransactionIdentifier().equals(grant.getTransactionIdentifier());
        if (state.heldPurchases.stream().noneMatch(same)) {
            return false;
        }
        change(() -> {
            state.heldPurchases.removeIf(same);
            append(grant);
        });
        return true;
    }

    /** The transactions to send, oldest first. A hidden one would come back inside the server's wallet too early. */
    synchronized List<TransactionRecord> shownUnsent() {
        return state.unsent.stream().filter(unsent -> !hidden.contains(unsent.getTransactionIdentifier())).toList();
    }

    /** Takes the server's answer to {@code sent}, and tells whether that changed a balance. */
    synchronized boolean confirm(List<TransactionRecord> sent, Wallet wallet, List<PlayerMessage> messages)
            throws EconomyException {
        Map<String, Long> before = wallet().balances;
        List<String> sentIds = sent.stream().map(TransactionRecord::getTransactionIdentifier).toList();
        List<String> acknowledged = acknowledgedMessages();
        messages.forEach(message
                -> message.setAcknowledged(message.isAcknowledged() || acknowledged.contains(message.getCode())));
        change(() -> {
            state.unsent.removeIf(unsent -> sentIds.contains(unsent.getTransactionIdentifier()));
            state.confirmed = wallet;
            state.messages = new ArrayList<>(messages);
            sent.forEach(done -> state.syncedCheckpoint = Math.max(state.syncedCheckpoint, done.getCheckpoint()));
        });
        return !before.equals(wallet().balances);
    }

    /** After a merge: the server has moved the wallet, and held purchases follow it. */
    void handOverTo(Ledger heir) throws EconomyException {
        for (RealMoneyPurchase purchase : heldPurchases()) {
            heir.hold(purchase);
        }
        synchronized (this) {
            change(() -> {
                state.heldPurchases.clear();
                state.confirmed = new Wallet();
            });
        }
    }

    /** Forgets what was recorded after the checkpoint, except purchases: those were paid for. */
    synchronized void discardAfter(int checkpoint) throws EconomyException {
        if (checkpoint < state.syncedCheckpoint) {
            throw new EconomyException(ErrorCode.InvalidRevertCheckpointError, "The server has later transactions");
        }
        Predicate<TransactionRecord> later = each -> each.getCheckpoint() > checkpoint && !each.isPaidWithRealMoney();
        change(() -> {
            state.unsent.removeIf(later);
            state.history.removeIf(later);
        });
    }

    synchronized int checkpoint() {
        return state.checkpoint;
    }

    synchronized int syncedCheckpoint() {
        return state.syncedCheckpoint;
    }

    synchronized List<TransactionRecord> history(boolean realMoney) {
        var history = new ArrayList<>(state.history);
        history.removeIf(transaction -> transaction.isPaidWithRealMoney() != realMoney);
        return history;
    }

    synchronized List<PlayerMessage> messages() {
        return new ArrayList<>(state.messages);
    }

    synchronized List<String> acknowledgedMessages() {
        return state.messages.stream().filter(PlayerMessage::isAcknowledged).map(PlayerMessage::getCode).toList();
    }

    private Wallet confirmedPlus(List<TransactionRecord> transactions) {
        Wallet wallet = state.confirmed.copy();
        transactions.forEach(wallet::apply);
        return wallet;
    }

    private void append(TransactionRecord transaction) {
        transaction.setCheckpoint(++state.checkpoint);
        transaction.setStatus(Status.FINISHED);
        state.unsent.add(transaction);
        state.history.add(transaction);
        if (state.history.size() > HISTORY_LENGTH) {
            state.history.remove(0);
        }
    }

    /** A change that cannot be written is undone, so memory never promises more than the file holds. */
    private void change(Runnable edit) throws EconomyException {
        String before = GSON.toJson(state);
        edit.run();
        try {
            StateFile.write(file, state);
        } catch (UncheckedIOException e) {
            state = GSON.fromJson(before, State.class);
            throw new EconomyException(ErrorCode.LocalStorageAccessError, e.getMessage());
        }
    }
}
