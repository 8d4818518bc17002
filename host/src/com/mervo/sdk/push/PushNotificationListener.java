package com.mervo.sdk.push;

/** Receives the push messages that reach this device. */
public interface PushNotificationListener {
    void onNotification(PushNotificationMessage message);
}
