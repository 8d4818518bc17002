package com.mervo.sdk.cxx;

import android.app.Notification;
import android.app.PendingIntent;
import android.content.Context;
import android.util.Log;
import com.google.gson.JsonElement;
import com.google.gson.JsonParser;
import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/** Chores that the native half leaves to Java. */
public final class CXXUtil {
    private static final Map<Integer, Notification> STATUS_BAR = new ConcurrentHashMap<>();

    private CXXUtil() {}

    /** The members of a JSON object: plain values as their text, the others as JSON. */
    public static Map<String, String> convertFromJSONToMap(String json) {
        var members = new HashMap<String, String>();
        for (Map.Entry<String, JsonElement> member : JsonParser.parseString(json).getAsJsonObject().entrySet()) {
            JsonElement value = member.getValue();
            members.put(member.getKey(), value.isJsonPrimitive() ? value.getAsString() : value.toString());
        }
        return members;
    }

    /** An equal id replaces. A desktop has no badge or light, so their numbers have no effect. */
    public static void postNotificationToStatusBar(Context context, int id, int flags, int defaults, int icon,
            int iconLevel, int number, int ledColor, int ledOnMs, int ledOffMs, String sound, String message,
            PendingIntent contentIntent) {
        STATUS_BAR.put(id, new Notification(flags, defaults, icon, sound, message, contentIntent));
        Log.i("StatusBar", message);
    }

    /** Null when none was posted under that id. */
    public static Notification postedNotification(int id) {
        return STATUS_BAR.get(id);
    }
}
