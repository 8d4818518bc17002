package com.mervo.sdk.economy.listener;

import com.mervo.sdk.economy.model.RealMoneyPurchase;
import java.util.List;

/** Receives the store purchases of the account, oldest first. */
public interface RealMoneyPurchaseHistoryListener extends FailureListener {
    void onSuccess(List<RealMoneyPurchase> purchases);
}
