package com.mervo.host;

import java.util.Locale;

/** The dialogs that a phone would show. Here a setting answers each: "dialog.purchase=cancel", for example. */
public enum Dialog {
    LOGIN("login"),
    PERMISSION("permission"),
    REQUEST("request"),
    FEED("feed"),
    PURCHASE("purchase"),
    SHARE("share"),
    TWITTER_LOGIN("twitterLogin"),
    TWEET("tweet"),
    ACHIEVEMENTS("achievements"),
    AD("ad");

    public enum Answer { ACCEPT, CANCEL, FAIL }

    static final String FIRST_VALUE = "accept";

    final String key;

    Dialog(String name) {
        key = "dialog." + name;
    }

    /** The setting as it stands, for dialogs that know more answers than the usual three. */
    public String setting() {
        return Host.settings().get(key).strip().toLowerCase(Locale.ROOT);
    }

    /** Anything but "accept" and "cancel" fails. */
    public Answer answer() {
        return switch (setting()) {
            case "accept" -> Answer.ACCEPT;
            case "cancel" -> Answer.CANCEL;
            default -> Answer.FAIL;
        };
    }
}
