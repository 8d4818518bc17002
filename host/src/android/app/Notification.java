package android.app;

/** An entry of the status bar. */
public record Notification(
        int flags, int defaults, int icon, String sound, String message, PendingIntent contentIntent) {
    public static final int DEFAULT_SOUND = 1;
    public static final int DEFAULT_VIBRATE = 2;
    public static final int FLAG_AUTO_CANCEL = 16;
}
