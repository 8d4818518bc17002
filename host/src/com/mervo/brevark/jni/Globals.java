package com.mervo.brevark.jni;

/**
 * What Java may ask of, or tell, the native game. Every method may be called on any thread and
 * none waits for the game thread: questions are answered from locked copies, and news is queued for
 * the next frame.
 */
public final class Globals {
    private Globals() {}

    /** The identifiers under which the game is known to outside services. */
    public static final class AppConstants {
        private AppConstants() {}

        public static native String KORA_APP_ID();

        public static native String FB_APP_ID();

        public static native String TWITTER_CONSUMER_KEY();

        public static native String TWITTER_CONSUMER_SECRET();
    }

    /** The player's identity. A text is empty while it is unknown. */
    public static final class Auth {
        private Auth() {}

        public static native String getAnonAccessToken();

        public static native String getFacebookAccessToken();

        public static native String getCurrentUserFBID();

        public static native String getCurrentUserFBQID();

        public static native String getCurrentUserFBName();

        public static native String getCurrentUserAnonQID();

        public static native String getCurrentUserPlayerID();

        public static native String getStoredUserPlayerID();

        public static native boolean isAttemptingFBAuth();

        public static native boolean isFBAuthenticated();
    }

    /** Analytics events that start on the Java side. */
    public static final class Track {
        private Track() {}

        public static native void logCount(String counter, String kingdom, String phylum, String className,
                String family, String genus, String value, String attribute, int priority);

        /** Reports which option of the share sheet the player chose. */
        public static native void logShareClick(String option);
    }

    public static final class DeviceInfoManager {
        private DeviceInfoManager() {}

        public static native void onNetworkConnectionEstablished();

        public static native void onNetworkConnectionClosed();

        public static native String clientID();
    }

    public static final class AchievementService {
        private AchievementService() {}

        public static native void achievementAuthenticationStatusHasChanged();
    }

    public static final class NotificationManager {
        private NotificationManager() {}

        public static native void onNotificationClicked(String id, String family, String sendKey);

        public static native void onPushNotificationClicked(int eventType);
    }

    public static final class TimeUtilities {
        private TimeUtilities() {}

        public static native long getCurrentSteadyTimeInMilliseconds();
    }

    public static final class ExperimentManager {
        private ExperimentManager() {}

        public static native int getVariantNumber(String experimentName);
    }

    public static final class StateManager {
        private StateManager() {}

        /** The names of the open states, bottom first, joined with dots. */
        public static native String getStateList();

        public static native String getCurrentStateName();
    }
}
