package com.mervo.sdk.economy;

import com.mervo.sdk.economy.model.AccountAdjustmentRecord;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord.Type;
import com.mervo.sdk.economy.model.Item;
import com.mervo.sdk.economy.model.Price;
import java.util.ArrayList;
import java.util.List;

/** The changes to an account that an item, a purchase, a migration or a loan makes. */
final class Adjustments {
    private Adjustments() {}

    static List<AccountAdjustmentRecord> of(Item item, int quantity) {
        return item.getAllAdjustments().stream().map(adjustment -> adjustment.times(quantity)).toList();
    }

    /** The price comes first, so that an item cannot be paid for with what it gives. */
    static List<AccountAdjustmentRecord> purchase(Item item, Price price, int quantity) {
        var adjustments = new ArrayList<>(of(item, quantity));
        long cost = Math.round(price.getPriceAsDouble());
        adjustments.add(
                0, new AccountAdjustmentRecord(Type.REDUCE_CURRENCY, price.getCurrencyCode(), cost).times(quantity));
        return adjustments;
    }

    static AccountAdjustmentRecord currencyChange(String code, long change) {
        return new AccountAdjustmentRecord(
                change < 0 ? Type.REDUCE_CURRENCY : Type.GRANT_CURRENCY, code, Math.abs(change));
    }

    static AccountAdjustmentRecord goodChange(String code, long change) {
        return new AccountAdjustmentRecord(change < 0 ? Type.REMOVE_GOOD : Type.GRANT_GOOD, code, Math.abs(change));
    }

    static AccountAdjustmentRecord loan(String goodCode, long seconds) {
        return new AccountAdjustmentRecord(Type.GRANT_GOOD, goodCode, 0, seconds);
    }
}
