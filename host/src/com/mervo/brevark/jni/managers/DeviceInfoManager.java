package com.mervo.brevark.jni.managers;

import com.mervo.brevark.jni.Globals;
import com.mervo.brevark.util.Machine;
import com.mervo.host.Host;
import com.mervo.host.Setting;
import java.util.Locale;
import java.util.UUID;

/** Answers the game's questions about the device and this installation. */
public final class DeviceInfoManager {
    /** The installation source and the push transport share their codes. */
    private static final int GOOGLE = 0;

    private static final int AMAZON = 1;

    private DeviceInfoManager() {}

    static void start() {
        Host.onNetworkChange(online -> {
            if (online) {
                Globals.DeviceInfoManager.onNetworkConnectionEstablished();
            } else {
                Globals.DeviceInfoManager.onNetworkConnectionClosed();
            }
        });
    }

    public static boolean bridgeIsOnline() {
        return Host.isOnline();
    }

    public static boolean bridgeIsTablet() {
        return Machine.isTablet();
    }

    public static boolean isApplicationActive() {
        return Host.isActive();
    }

    public static String bridgeGetClientID() {
        return installationId("device.clientId");
    }

    public static String bridgeGetDeviceID() {
        return installationId("device.deviceId");
    }

    public static String bridgeGetAdvertisingID() {
        return installationId("device.advertisingId");
    }

    public static String getOSVersion() {
        return System.getProperty("os.version");
    }

    public static String getDevicePlatform() {
        return Machine.model();
    }

    /** A computer has no mobile carrier. */
    public static String bridgeGetCarrierNetwork() {
        return "none";
    }

    public static String bridgeGetInternetConnectionSource() {
        return bridgeIsOnline() ? Machine.connectionKind() : "none";
    }

    public static String bridgeGetAppVersion() {
        return AppUpdateManager.VERSION_NAME;
    }

    public static String bridgeGetAppVersionWithBuildNumber() {
        return AppUpdateManager.VERSION_NAME + "." + AppUpdateManager.getVersionCode();
    }

    public static String bridgeDeviceLanguage() {
        return Locale.getDefault().getLanguage();
    }

    public static int getInstallationSource() {
        return Setting.APP_STORE.get().equals("amazon") ? AMAZON : GOOGLE;
    }

    /** Each store comes with its own push service. */
    public static int getPushNotificationTransport() {
        return getInstallationSource();
    }

    /** Random and kept in the store, so that it names this installation and reveals nothing of the machine. */
    private static synchronized String installationId(String key) {
        String id = StorageManager.getString(key, "", false);
        if (id.isEmpty()) {
            id = UUID.randomUUID().toString();
            StorageManager.setString(key, StorageManager.FOREVER, id);
        }
        return id;
    }
}
