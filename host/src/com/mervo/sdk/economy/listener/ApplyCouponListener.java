package com.mervo.sdk.economy.listener;

import com.mervo.sdk.economy.model.TransactionRecord;

/** Receives the grant that a coupon made. */
public interface ApplyCouponListener extends FailureListener {
    void onSuccess(TransactionRecord record);
}
