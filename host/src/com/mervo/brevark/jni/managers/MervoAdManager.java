package com.mervo.brevark.jni.managers;

import com.mervo.brevark.util.Journal;
import java.util.EnumSet;
import java.util.Locale;
import java.util.Map;
import java.util.Set;

/** Stands in for the house ad service. It draws nothing, and notes each impression in the outbox. */
public final class MervoAdManager {
    private enum Placement { BANNER, INTERSTITIAL, PRESTITIAL, MORE_GAMES }

    private static final Journal IMPRESSIONS = new Journal("ads");
    private static final Set<Placement> PRECACHED = EnumSet.noneOf(Placement.class);

    private static String environment = "";
    private static String targeting = "";
    private static boolean bannerShown;

    private MervoAdManager() {}

    static synchronized void start() {
        PRECACHED.clear();
        environment = "";
        targeting = "";
        bannerShown = false;
    }

    public static synchronized void setEnvironment() {
        environment = "production";
    }

    public static synchronized void setTargeting(String audience) {
        targeting = audience;
    }

    public static synchronized void initializeAds() {
        IMPRESSIONS.record("start", Map.of("environment", environment, "targeting", targeting));
    }

    public static synchronized void precacheInterstitialAd() {
        PRECACHED.add(Placement.INTERSTITIAL);
    }

    public static synchronized void precachePrestitialAd() {
        PRECACHED.add(Placement.PRESTITIAL);
    }

    public static void showInterstitialAd() {
        show(Placement.INTERSTITIAL);
    }

    public static void showPrestitialAd() {
        show(Placement.PRESTITIAL);
    }

    public static void showMoreGamesList() {
        show(Placement.MORE_GAMES);
    }

    public static synchronized void showBannerAd() {
        if (!bannerShown) {
            bannerShown = true;
            show(Placement.BANNER);
        }
    }

    public static synchronized void hideBannerAd() {
        if (bannerShown) {
            bannerShown = false;
            IMPRESSIONS.record("banner_hidden");
        }
    }

    private static synchronized void show(Placement placement) {
        IMPRESSIONS.record(placement.name().toLowerCase(Locale.ROOT), Map.of("precached", PRECACHED.remove(placement)));
    }
}
