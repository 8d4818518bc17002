package com.mervo.sdk.economy;

import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.model.AccountAdjustmentRecord;
import com.mervo.sdk.economy.model.TransactionRecord;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;

/** What an account holds. The server keeps the same sums by the same rules. */
final class Wallet {
    final Map<String, Long> balances = new HashMap<>();
    /** The part of each balance that was bought. It is spent last. */
    final Map<String, Long> paidBalances = new HashMap<>();
    final Map<String, Long> goods = new HashMap<>();
    /** When each lent good is taken back, in seconds since the epoch. */
    final Map<String, Long> expiries = new HashMap<>();
    boolean payer;

    Wallet copy() {
        var copy = new Wallet();
        copy.balances.putAll(balances);
        copy.paidBalances.putAll(paidBalances);
        copy.goods.putAll(goods);
        copy.expiries.putAll(expiries);
        copy.payer = payer;
        return copy;
    }

    /** Nothing goes below 0, which two devices spending the same tokens would otherwise bring about. */
    void apply(TransactionRecord transaction) {
        payer |= transaction.isPaidWithRealMoney();
        for (AccountAdjustmentRecord adjustment : transaction.getAdjustmentRecords()) {
            String code = adjustment.getCode();
            long change = adjustment.getAmountPlusOrMinus();
            if (adjustment.getDuration() > 0) {
                long from = Math.max(transaction.getTime(), expiries.getOrDefault(code, 0L));
                expiries.put(code, from + adjustment.getDuration());
            } else if (adjustment.isGoodAdjustment()) {
                goods.put(code, Math.max(0, goods.getOrDefault(code, 0L) + change));
            } else {
                long balance = Math.max(0, balances.getOrDefault(code, 0L) + change);
                long paid = paidBalances.getOrDefault(code, 0L) + (transaction.isPaidWithRealMoney() ? change : 0);
                balances.put(code, balance);
                paidBalances.put(code, Math.min(paid, balance));
            }
        }
    }

    /** What the wallet lacks for these adjustments; empty when it covers them. */
    Optional<ErrorCode> shortfall(List<AccountAdjustmentRecord> adjustments) {
        Wallet left = copy();
        for (AccountAdjustmentRecord adjustment : adjustments) {
            boolean currency = adjustment.isCurrencyAdjustment();
            Map<String, Long> held = currency ? left.balances : left.goods;
            if (held.merge(adjustment.getCode(), adjustment.getAmountPlusOrMinus(), Long::sum) < 0) {
                return Optional.of(currency ? ErrorCode.InsufficientCurrency : ErrorCode.InsufficientGoods);
            }
        }
        return Optional.empty();
    }

    /** The goods owned, plus one of each that is on loan at that time. */
    Map<String, Integer> inventory(long now) {
        var inventory = new HashMap<String, Integer>();
        goods.forEach((code, count) -> inventory.put(code, (int) Math.min(count, Integer.MAX_VALUE)));
        expiries.forEach((code, expiry) -> inventory.merge(code, expiry > now ? 1 : 0, Integer::sum));
        inventory.values().removeIf(count -> count == 0);
        return inventory;
    }
}
