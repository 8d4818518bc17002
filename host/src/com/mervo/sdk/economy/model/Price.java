package com.mervo.sdk.economy.model;

import java.text.NumberFormat;
import java.util.Locale;

/** An amount of real money or of a virtual currency. */
public final class Price {
    private final double amount;
    private final String currencyCode;
    private final boolean realMoney;
    private String displayPrice;

    public Price(double amount, String currencyCode, boolean realMoney) {
        this(amount, currencyCode, realMoney, null);
    }

    public Price(double amount, String currencyCode, boolean realMoney, String displayPrice) {
        this.amount = amount;
        this.currencyCode = currencyCode;
        this.realMoney = realMoney;
        this.displayPrice = displayPrice;
    }

    public double getPriceAsDouble() {
        return amount;
    }

    public String getCurrencyCode() {
        return currencyCode;
    }

    public boolean isRealMoney() {
        return realMoney;
    }

    public String getDisplayPrice() {
        return displayPrice;
    }

    public void setDisplayPrice(String displayPrice) {
        this.displayPrice = displayPrice;
    }

    /** The price as the store writes it, for example "$0.99". */
    public String inStoreLocale() {
        try {
            NumberFormat format = NumberFormat.getCurrencyInstance(Locale.US);
            format.setCurrency(java.util.Currency.getInstance(currencyCode));
            return format.format(amount);
        } catch (IllegalArgumentException notRealMoney) {
            return (NumberFormat.getInstance(Locale.US).format(amount) + " " + currencyCode).trim();
        }
    }
}
