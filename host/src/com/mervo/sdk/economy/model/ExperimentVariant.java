package com.mervo.sdk.economy.model;

/** One arm of a pricing experiment. */
public final class ExperimentVariant extends Entry {
    private int number;

    public int getNumber() {
        return number;
    }
}
