package com.mervo.brevark.jni.managers;

import com.mervo.brevark.jni.Globals;

/** Starts the game's Java managers, once the native library is loaded. */
public final class Managers {
    /** The native side measures the loading screen from this moment, on its own clock. */
    private static final String SESSION_START_KEY = "sessionStartTimeStamp";

    private Managers() {}

    public static void start() {
        StorageManager.start();
        CrittercismManager.start();
        DeviceInfoManager.start();
        OrientationManager.start();
        MervoAdManager.start();
        AdColonyManager.start();
        StorageManager.setLong(SESSION_START_KEY, 0, Globals.TimeUtilities.getCurrentSteadyTimeInMilliseconds());
    }
}
