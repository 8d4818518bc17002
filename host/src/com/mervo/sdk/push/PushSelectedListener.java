package com.mervo.sdk.push;

/** Hears that the player opened a push message. */
public interface PushSelectedListener {
    void onSelected(String userData);
}
