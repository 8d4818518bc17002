package com.mervo.sdk.economy.model;

/** One change to an account: some of a currency or of a good, given or taken. */
public final class AccountAdjustmentRecord {
    public enum Type { GRANT_GOOD, REMOVE_GOOD, GRANT_CURRENCY, REDUCE_CURRENCY }

    private final Type type;
    private final String code;
    private final long amount;
    private final long duration;

    public AccountAdjustmentRecord(Type type, String code, long amount) {
        this(type, code, amount, 0);
    }

    /** A duration above 0 lends the good for that many seconds instead of giving it. */
    public AccountAdjustmentRecord(Type type, String code, long amount, long duration) {
        this.type = type;
        this.code = code;
        this.amount = amount;
        this.duration = duration;
    }

    public Type getType() {
        return type;
    }

    public String getCode() {
        return code;
    }

    public long getAmount() {
        return amount;
    }

    public long getDuration() {
        return duration;
    }

    public long getAmountPlusOrMinus() {
        return isGrant() ? amount : -amount;
    }

    public boolean isGrant() {
        return type == Type.GRANT_GOOD || type == Type.GRANT_CURRENCY;
    }

    public boolean isCurrencyAdjustment() {
        return type == Type.GRANT_CURRENCY || type == Type.REDUCE_CURRENCY;
    }

    public boolean isGoodAdjustment() {
        return !isCurrencyAdjustment();
    }

    public AccountAdjustmentRecord times(int quantity) {
        return new AccountAdjustmentRecord(type, code, amount * quantity, duration * quantity);
    }
}
