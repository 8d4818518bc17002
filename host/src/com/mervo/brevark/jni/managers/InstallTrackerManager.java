package com.mervo.brevark.jni.managers;

import com.mervo.brevark.util.Journal;
import java.util.Map;

/** Stands in for the install-attribution tracker. The native side looks the methods up as they are spelled. */
public final class InstallTrackerManager {
    private static final Journal EVENTS = new Journal("install");

    private InstallTrackerManager() {}

    public static void bridgelogNewInstall() {
        EVENTS.record("newInstall");
    }

    public static void bridgelogLoginToMervoAnonymous() {
        EVENTS.record("anonymousLogin");
    }

    public static void bridgelogLoginToFacebook() {
        EVENTS.record("facebookLogin");
    }

    public static void bridgelogCompletePurchase(String item, double price, String transactionId, String currency) {
        EVENTS.record(
                "purchase", Map.of("item", item, "price", price, "transactionId", transactionId, "currency", currency));
    }

    public static void bridgeLogCompleteTutorial() {
        EVENTS.record("tutorialComplete");
    }

    public static void bridgeLogCompletedLevel(int level) {
        EVENTS.record("levelComplete", Map.of("level", level));
    }
}
