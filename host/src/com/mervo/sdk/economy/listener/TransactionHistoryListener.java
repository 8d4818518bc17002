package com.mervo.sdk.economy.listener;

import com.mervo.sdk.economy.model.TransactionRecord;
import java.util.List;

/** Receives the transactions recorded on this device, oldest first. */
public interface TransactionHistoryListener extends FailureListener {
    void onSuccess(List<TransactionRecord> records);
}
