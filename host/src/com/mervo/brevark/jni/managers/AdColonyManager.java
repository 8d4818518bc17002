package com.mervo.brevark.jni.managers;

import com.mervo.brevark.util.Journal;
import com.mervo.host.Dialog;
import com.mervo.host.Host;
import com.mervo.host.Setting;
import com.mervo.sdk.economy.EconomyManager;
import java.time.Duration;
import java.time.Instant;
import java.util.Map;

/**
 * Stands in for the rewarded-video network. Its videos play for "adVideoSeconds" of the host's clock, none at first,
 * and are shown or refused as the settings say; "dialog.ad=silent" takes the request and never answers, as a network
 * does that has lost its client.
 */
public final class AdColonyManager {
    /** The game's zone, and the handles of its three native listeners. */
    private record Client(String zone, long availability, long lifeCycle, long reward) {}

    private static final int VIDEO_STARTED = 1;
    private static final int VIDEO_FINISHED = 2;
    private static final int VIDEO_NOT_SHOWN = 3;
    private static final String SILENT = "silent";
    private static final String REWARD_CURRENCY = "token";
    private static final int REWARD_AMOUNT = 5;
    private static final Journal VIDEOS = new Journal("videos");

    private static volatile Client client;

    private AdColonyManager() {}

    static void start() {
        client = null;
        Host.onNetworkChange(online -> announceAvailability());
    }

    public static void initialize(String appId, String zone, long availability, long lifeCycle, long reward) {
        client = new Client(zone, availability, lifeCycle, reward);
        VIDEOS.record("start", Map.of("zone", zone));
        announceAvailability();
    }

    public static boolean isAdColonyAdAvailable(String zone) {
        return client != null && client.zone().equals(zone) && Host.isOnline();
    }

    public static void showAdColonyAd(String zone) {
        Client asking = client;
        if (asking == null || Dialog.AD.setting().equals(SILENT)) {
            return;
        }
        // The game thanks the player for every video that finishes, so one that cannot be paid must not start. A
        // refusal answers too, since the game waits for an answer before it asks again.
        if (!isAdColonyAdAvailable(zone) || !EconomyManager.getSharedManager().hasStarted()
                || Dialog.AD.answer() != Dialog.Answer.ACCEPT) {
            DelegateManager.invoke(asking.lifeCycle(), VIDEO_NOT_SHOWN, zone);
            return;
        }
        DelegateManager.invoke(asking.lifeCycle(), VIDEO_STARTED, zone);
        VIDEOS.record("video", Map.of("zone", zone, "reward", REWARD_AMOUNT));
        finishAt(asking, zone, Host.clock().instant().plus(videoLength()));
    }

    /** Looked at between frames, since a test's clock moves only with them. */
    private static void finishAt(Client asking, String zone, Instant end) {
        if (Host.clock().instant().isBefore(end)) {
            Host.betweenFrames(() -> finishAt(asking, zone, end));
            return;
        }
        payReward();
        DelegateManager.invoke(asking.reward(), REWARD_AMOUNT, REWARD_CURRENCY);
        DelegateManager.invoke(asking.lifeCycle(), VIDEO_FINISHED, zone);
    }

    /** None for a setting that is not a whole number of seconds. */
    private static Duration videoLength() {
        try {
            return Duration.ofSeconds(Math.max(0, Long.parseLong(Setting.AD_VIDEO_SECONDS.get().strip())));
        } catch (NumberFormatException e) {
            return Duration.ZERO;
        }
    }

    /** A real network pays into the account from its own servers, and the game only fetches the new balance. */
    private static void payReward() {
        EconomyManager economy = EconomyManager.getSharedManager();
        String transaction = economy.beginVirtualTransaction("rewardedVideo");
        economy.grantVirtualCurrency(transaction, REWARD_CURRENCY, REWARD_AMOUNT);
        economy.commitTransaction(transaction);
    }

    /** Videos come and go with the network. */
    private static void announceAvailability() {
        if (client != null) {
            DelegateManager.invoke(client.availability(), isAdColonyAdAvailable(client.zone()) ? 1 : 0, client.zone());
        }
    }
}
