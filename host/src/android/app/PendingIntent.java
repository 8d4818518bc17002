package android.app;

import android.content.Context;
import android.content.Intent;

/** An intent that is sent later, such as when a notification is tapped. */
public record PendingIntent(int requestCode, Intent intent, int flags) {
    public static final int FLAG_CANCEL_CURRENT = 1 << 28;

    public static PendingIntent getActivity(Context context, int requestCode, Intent intent, int flags) {
        return new PendingIntent(requestCode, intent, flags);
    }
}
