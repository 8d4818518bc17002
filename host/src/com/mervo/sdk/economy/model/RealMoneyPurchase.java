package com.mervo.sdk.economy.model;

import com.google.gson.JsonObject;
import org.json.JSONObject;

/** An item bought in the store, with the store's receipt. */
public final class RealMoneyPurchase extends Purchase {
    /** The store's proof of payment. */
    public record Receipt(String user, String data, String signature) {}

    private final Receipt receipt;
    private final JsonObject extras;

    public RealMoneyPurchase(String transactionId, Item item, Receipt receipt, JsonObject extras) {
        super(transactionId, item, 1, item.getPrice());
        this.receipt = receipt;
        this.extras = extras;
    }

    /** The extra parameters that the game gave to the purchase. */
    public JSONObject getXData() {
        return Entry.toJsonObject(extras);
    }

    public Price getItemLocalizedPrice() {
        return getItem().getLocalizedPrice();
    }

    public String getReceiptData() {
        return receipt.data();
    }

    public String getReceiptSignature() {
        return receipt.signature();
    }

    public String getReceiptUser() {
        return receipt.user();
    }

    public String getTrackingId() {
        return getTransactionIdentifier();
    }
}
