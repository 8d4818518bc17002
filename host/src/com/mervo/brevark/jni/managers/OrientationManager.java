package com.mervo.brevark.jni.managers;

import com.mervo.brevark.BrevarkApplication;

/** Tells the game how the device is held, for as long as the game wants to know. */
public final class OrientationManager {
    private static boolean enabled;
    private static int rotation;

    private OrientationManager() {}

    static synchronized void start() {
        enabled = false;
        rotation = 0;
    }

    /**
     * Switching on reports the present rotation, which may have changed while nobody listened. As a phone's game
     * unlocks its screen's orientation only while it follows the device, the screen turns only while this is on.
     */
    public static void setEnabled(boolean on) {
        synchronized (OrientationManager.class) {
            enabled = on;
            report();
        }
        BrevarkApplication.onDeviceFollowed(on);
    }

    public static synchronized boolean isEnabled() {
        return enabled;
    }

    /** Takes the display's rotation in quarter turns, 0 to 3. */
    public static synchronized void setRotation(int quarterTurns) {
        rotation = quarterTurns;
        report();
    }

    private static void report() {
        if (enabled) {
            nativeOnOrientationChanged(rotation);
        }
    }

    private static native void nativeOnOrientationChanged(int rotation);
}
