package com.mervo.sdk.economy;

import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.model.RealMoneyPurchase;
import com.mervo.sdk.economy.model.TransactionRecord;

/** Hears how transactions, store purchases and background syncs end. */
public interface EconomyListener {
    void onTransactionFailed(TransactionRecord record, ErrorCode code, String message);

    void onTransactionWarning(TransactionRecord record);

    void onTransactionFinished(TransactionRecord record);

    void onRestoreNonConsumablePurchasesInitiated();

    void onRestoreNonConsumablePurchasesError(ErrorCode code, String message);

    void onPurchaseCancel(String itemCode);

    /** The purchase is held up; it may still finish later, even after a restart. */
    void onPurchaseWarning(String itemCode);

    void onPurchaseSuccessPendingGrant(String itemCode);

    void onPurchaseError(String itemCode, ErrorCode code, String message);

    /** Answers true to have the purchase credited now, false to finish it later by hand. */
    boolean handlePurchase(RealMoneyPurchase purchase, String itemCode);

    void onPurchaseFinished(RealMoneyPurchase purchase);

    void onSyncFailed(ErrorCode code, String message);

    void onSync(boolean balancesChanged);
}
