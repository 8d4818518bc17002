package com.mervo.sdk.economy;

import android.util.Log;
import com.mervo.host.Dialog;
import com.mervo.host.Host;
import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.model.Item;
import com.mervo.sdk.economy.model.RealMoneyPurchase;
import com.mervo.sdk.economy.model.TransactionRecord;
import com.mervo.sdk.economy.model.TransactionRecord.Origin;
import com.mervo.server.Secrets;
import com.mervo.server.http.Json;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;

/**
 * The stand-in for a phone's store; no money moves. The setting "dialog.purchase" decides each purchase: "accept",
 * "cancel", "fail", or "warn", which takes the payment but holds the goods back until the setting is changed. A held
 * purchase survives restarts, and is finished at the next start or sync.
 */
final class Store {
    private static final String WARN = "warn";
    /** The store screen waits through the first warning, and gives the input back at the second. */
    private static final int WARNINGS_PER_DELAY = 2;

    private final PlayerAccount account;
    private final EconomyListener listener;
    private final Runnable onRecorded;
    /** Ids of the purchases that the listener has been offered since this start. */
    private final Set<String> offered = ConcurrentHashMap.newKeySet();

    Store(PlayerAccount account, EconomyListener listener, Runnable onRecorded) {
        this.account = account;
        this.listener = listener;
        this.onRecorded = onRecorded;
    }

    /** Ends in a finish, a cancel, an error or the warnings. */
    void purchase(Item item, Map<String, String> extras) {
        String code = item == null ? "" : item.getCode();
        try {
            if (item == null || !item.isRealPurchaseAvailable()) {
                throw new EconomyException(ErrorCode.InvalidItemSKU, "The store does not sell this item");
            }
            if (!Host.isOnline()) {
                throw new EconomyException(ErrorCode.ServerCommunicationError, "The store cannot be reached");
            }
            if (Dialog.PURCHASE.answer() == Dialog.Answer.CANCEL) {
                listener.onPurchaseCancel(code);
            } else if (isDelayed()) {
                pay(item, extras);
                warn(code);
            } else if (Dialog.PURCHASE.answer() == Dialog.Answer.FAIL) {
                throw new EconomyException(ErrorCode.PurchaseRejected, "The store refused the purchase");
            } else if (!offer(pay(item, extras))) {
                warn(code);
            }
        } catch (EconomyException e) {
            listener.onPurchaseError(code, e.code, e.getMessage());
        }
    }

    void offerHeldPurchases() {
        if (!isDelayed()) {
            account.ledger().heldPurchases().forEach(this::offer);
        }
    }

    /** Credits a held purchase; anything else, a second call included, does nothing. */
    boolean finish(String transactionId) {
        return account.ledger()
                .heldPurchases()
                .stream()
                .filter(held -> held.getTransactionIdentifier().equals(transactionId))
                .anyMatch(this::credit);
    }

    private static boolean isDelayed() {
        return Dialog.PURCHASE.setting().equals(WARN);
    }

    private RealMoneyPurchase pay(Item item, Map<String, String> extras) throws EconomyException {
        String id = Transactions.newId();
        String data = Json.object("orderId", id, "sku", item.getSku()).toString();
        var receipt = new RealMoneyPurchase.Receipt(account.identity().playerId(), data, Secrets.sha256(data));
        var purchase =
                new RealMoneyPurchase(id, item, receipt, extras == null ? null : Json.of(extras).getAsJsonObject());
        account.ledger().hold(purchase);
        return purchase;
    }

    private void warn(String itemCode) {
        for (int i = 0; i < WARNINGS_PER_DELAY; i++) {
            listener.onPurchaseWarning(itemCode);
        }
    }

    private boolean offer(RealMoneyPurchase purchase) {
        return offered.add(purchase.getTransactionIdentifier())
                && listener.handlePurchase(purchase, purchase.getItemCode()) && credit(purchase);
    }

    /** No transaction callback is sent: the game expects one only for the transactions that it made itself. */
    private boolean credit(RealMoneyPurchase purchase) {
        TransactionRecord grant = Transactions.newRecord(purchase.getTransactionIdentifier(), "purchase", Origin.GAME);
        grant.setPurchase(purchase);
        purchase.getItem().getAllAdjustments().forEach(grant::add);
        try {
            if (!account.ledger().credit(grant)) {
                return false;
            }
        } catch (EconomyException e) {
            Log.w(EconomyManager.TAG, "A purchase stays held until the next start: " + e.getMessage());
            return false;
        }
        listener.onPurchaseFinished(purchase);
        onRecorded.run();
        return true;
    }
}
