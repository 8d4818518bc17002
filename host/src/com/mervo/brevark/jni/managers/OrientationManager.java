package com.mervo.brevark.jni.managers;

/** Tells the game how the device is held, for as long as the game wants to know. */
public final class OrientationManager {
    /** Hears the game start or stop following the device, on the thread that switches it. */
    @FunctionalInterface
    public interface Listener {
        void onDeviceFollowed(boolean followed);
    }

    private static final Listener NOBODY = followed -> {};

    private static boolean enabled;
    private static int rotation;
    private static Listener listener = NOBODY;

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
        Listener heard;
        synchronized (OrientationManager.class) {
            enabled = on;
            report();
            heard = listener;
        }
        heard.onDeviceFollowed(on);
    }

    /** Null for nobody. */
    public static synchronized void setListener(Listener following) {
        listener = following != null ? following : NOBODY;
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
