package com.mervo.sdk.economy.model;

/** Something that the economy counts in the player's inventory. */
public final class Good extends Entry {
    private String type;
    private boolean durable;

    public String getType() {
        return type;
    }

    public boolean isDurable() {
        return durable;
    }
}
