package com.mervo.brevark.jni.managers;

import com.mervo.host.Setting;

/** The installed version, and the way to the store page that offers a newer one. */
public final class AppUpdateManager {
    /** Patches are published under this name, and the rating prompt reads it as a decimal number. */
    public static final String VERSION_NAME = "1.0";

    private static final int VERSION_CODE = 1;

    private AppUpdateManager() {}

    public static int getVersionCode() {
        return VERSION_CODE;
    }

    public static void openAppStore() {
        URLManager.openURL(Setting.STORE_PAGE_URL.get());
    }
}
