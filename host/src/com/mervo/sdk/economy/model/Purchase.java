package com.mervo.sdk.economy.model;

import org.json.JSONObject;

/** A purchase of an item. It keeps the item as it was sold, whatever the catalogue says later. */
public abstract class Purchase {
    private final String transactionIdentifier;
    private final Item item;
    private final int quantity;
    private final Price itemPrice;

    Purchase(String transactionIdentifier, Item item, int quantity, Price itemPrice) {
        this.transactionIdentifier = transactionIdentifier;
        this.item = item;
        this.quantity = quantity;
        this.itemPrice = itemPrice;
    }

    public String getTransactionIdentifier() {
        return transactionIdentifier;
    }

    public Item getItem() {
        return item;
    }

    public int getQuantity() {
        return quantity;
    }

    public Price getItemPrice() {
        return itemPrice;
    }

    /** Everything on sale is consumable, so no purchase is ever a restored one. */
    public boolean isRestore() {
        return false;
    }

    public String getItemSku() {
        return item.getSku();
    }

    public String getItemCode() {
        return item.getCode();
    }

    public String getItemName() {
        return item.getName();
    }

    public String getItemDescription() {
        return item.getDescription();
    }

    public JSONObject getItemXData() {
        return item.getXData();
    }

    public String getItemVariantCode() {
        return item.getVariantCode();
    }
}
