package com.mervo.brevark;

import com.mervo.brevark.jni.Globals;
import com.mervo.sdk.notifications.NotificationCenter;

/** Tells the game which of its notifications the player opened. */
public final class NotificationClicks implements NotificationCenter.ClickListener {
    @Override
    public void onLocalClicked(String id, String family, String queuedTimestamp) {
        Globals.NotificationManager.onNotificationClicked(id, family, queuedTimestamp);
    }

    @Override
    public void onPushClicked(int messageType) {
        Globals.NotificationManager.onPushNotificationClicked(messageType);
    }
}
