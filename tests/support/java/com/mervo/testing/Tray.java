package com.mervo.testing;

import com.mervo.sdk.notifications.NotificationCenter;
import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** Hears the notification clicks in the game's place. */
final class Tray implements NotificationCenter.ClickListener {
    private static final List<String> CLICKS = new CopyOnWriteArrayList<>();

    static void listen() {
        CLICKS.clear();
        NotificationCenter.start(new Tray());
    }

    static List<String> clicks() {
        return CLICKS;
    }

    @Override
    public void onLocalClicked(String id, String family, String queuedTimestamp) {
        CLICKS.add(String.join(" ", "local", id, family, queuedTimestamp));
    }

    @Override
    public void onPushClicked(int messageType) {
        CLICKS.add("push " + messageType);
    }
}
