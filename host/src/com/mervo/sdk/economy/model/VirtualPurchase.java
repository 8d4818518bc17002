package com.mervo.sdk.economy.model;

/** An item bought with a virtual currency. */
public final class VirtualPurchase extends Purchase {
    public VirtualPurchase(String transactionIdentifier, Item item, int quantity, Price price) {
        super(transactionIdentifier, item, quantity, price);
    }
}
