package com.mervo.sdk.economy.model;

/** A group of players that offers can be aimed at. */
public final class Cohort {
    public static final Cohort NON_PAYERS = new Cohort("non_iap_payer", "Never purchased");
    public static final Cohort PAYERS = new Cohort("iap_payer", "Has purchased");

    private final String code;
    private final String name;

    private Cohort(String code, String name) {
        this.code = code;
        this.name = name;
    }

    public String getCode() {
        return code;
    }

    public String getName() {
        return name;
    }
}
