package com.mervo.sdk.notifications;

import android.content.Context;
import android.util.Log;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.google.gson.JsonParser;
import com.mervo.host.Host;
import com.mervo.host.StateFile;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.concurrent.TimeUnit;
import java.util.function.Consumer;

/**
 * The device's notification tray. A local notification waits, even across restarts, until its time has come, and is
 * then shown; so is every push message. A desktop has no tray, so showing one writes a line to the log.
 */
public final class NotificationCenter {
    /** Hears that the player opened a notification. It is called on the thread that opened it. */
    public interface ClickListener {
        void onLocalClicked(String id, String family, String queuedTimestamp);

        void onPushClicked(int messageType);
    }

    /** A notification in the tray. Push messages have no id. */
    private record Shown(Integer id, String text, Runnable onOpened) {}

    /** The waiting notifications by id, as their file holds them. */
    private static final class Schedule { final Map<Integer, Map<String, String>> waiting = new LinkedHashMap<>(); }

    private static final String TAG = "Notifications";
    private static final long CHECK_SECONDS = 1;

    private static volatile NotificationCenter current;

    private final ClickListener clicks;
    private final Path file = Host.dataFolder().resolve("notifications.json");
    private final Schedule schedule = StateFile.read(file, Schedule.class).orElseGet(Schedule::new);
    private final List<Shown> tray = new ArrayList<>();

    private NotificationCenter(ClickListener clicks) {
        this.clicks = clicks;
    }

    public static void start(ClickListener clicks) {
        current = new NotificationCenter(clicks);
        Host.newWorker(TAG).scheduleWithFixedDelay(current::showDue, 0, CHECK_SECONDS, TimeUnit.SECONDS);
    }

    /** "notifId" and "timeInSecs" (since the epoch) are required. An equal id replaces the waiting one. */
    public static void queueNotification(Context context, Map<String, String> notification) {
        int id = Integer.parseInt(notification.get("notifId"));
        if (timeOf(notification).isEmpty()) {
            throw new IllegalArgumentException("A notification needs a time");
        }
        current.edit(waiting -> waiting.put(id, new HashMap<>(notification)));
    }

    public static void clearScheduled(Context context, int id) {
        current.edit(waiting -> waiting.remove(id));
    }

    public static void cancelAllScheduled(Context context) {
        current.edit(Map::clear);
    }

    /** Empties the tray; waiting notifications stay. */
    public static void clearAll(Context context) {
        synchronized (current) {
            current.tray.clear();
        }
    }

    public static void showPush(String text, int messageType, Runnable onSelected) {
        NotificationCenter center = current;
        center.show(new Shown(null, text, () -> {
            onSelected.run();
            center.clicks.onPushClicked(messageType);
        }));
    }

    /** The notifications whose time has not come, earliest first. */
    public static List<Map<String, String>> scheduled() {
        synchronized (current) {
            current.showDue();
            return current.waitingInOrder();
        }
    }

    /** The texts in the tray, oldest first. */
    public static List<String> shown() {
        synchronized (current) {
            current.showDue();
            return current.tray.stream().map(Shown::text).toList();
        }
    }

    /** The player taps the notification at that place in {@link #shown}, which takes it out of the tray. */
    public static void open(int index) {
        Shown opened;
        synchronized (current) {
            opened = current.tray.remove(index);
        }
        opened.onOpened().run();
    }

    private synchronized void edit(Consumer<Map<Integer, Map<String, String>>> change) {
        var before = new HashMap<>(schedule.waiting);
        change.accept(schedule.waiting);
        if (!schedule.waiting.equals(before)) {
            StateFile.write(file, schedule);
        }
    }

    private List<Map<String, String>> waitingInOrder() {
        return schedule.waiting.values()
                .stream()
                .sorted(Comparator.comparing(each -> timeOf(each).orElse(0L)))
                .toList();
    }

    private synchronized void showDue() {
        long now = Host.clock().instant().getEpochSecond();
        for (Map<String, String> notification : waitingInOrder()) {
            if (timeOf(notification).orElse(0L) <= now) {
                showLocal(notification);
                edit(waiting -> waiting.values().remove(notification));
            }
        }
    }

    private void showLocal(Map<String, String> notification) {
        if ("true".equals(notification.get("clearAll"))) {
            tray.clear();
        }
        JsonObject data = userDataOf(notification);
        Runnable click =
                () -> clicks.onLocalClicked(text(data, "ID"), text(data, "Family"), text(data, "QueuedTimestamp"));
        show(new Shown(
                Integer.valueOf(notification.get("notifId")), notification.getOrDefault("contentText", ""), click));
    }

    private synchronized void show(Shown notification) {
        tray.removeIf(earlier -> earlier.id() != null && earlier.id().equals(notification.id()));
        tray.add(notification);
        Log.i(TAG, notification.text());
    }

    private static Optional<Long> timeOf(Map<String, String> notification) {
        try {
            return Optional.of(Long.parseLong(notification.get("timeInSecs")));
        } catch (NumberFormatException e) {
            return Optional.empty();
        }
    }

    private static JsonObject userDataOf(Map<String, String> notification) {
        try {
            return JsonParser.parseString(notification.getOrDefault("userData", "{}")).getAsJsonObject();
        } catch (JsonParseException | IllegalStateException e) {
            return new JsonObject();
        }
    }

    private static String text(JsonObject data, String name) {
        return data.has(name) && data.get(name).isJsonPrimitive() ? data.get(name).getAsString() : "";
    }
}
