package com.mervo.sdk.economy.model;

/** A virtual currency. */
public final class Currency {
    private String code;
    private String nameSingular;
    private String namePlural;

    public String getCode() {
        return code;
    }

    public String getNameSingular() {
        return nameSingular;
    }

    public String getNamePlural() {
        return namePlural;
    }
}
