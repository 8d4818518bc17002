package com.mervo.brevark.jni.managers;

import android.util.Log;
import com.mervo.brevark.jni.Globals;
import com.mervo.brevark.util.Journal;
import java.io.PrintWriter;
import java.io.StringWriter;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.List;
import java.util.Map;

/** Stands in for the crash reporter: keeps the latest breadcrumbs, and files them when the game dies. */
public final class CrittercismManager {
    private static final int TRAIL_LENGTH = 100;

    /** How the native side begins the line of a failed assertion, its last words before it aborts. */
    private static final String ASSERTION_PREFIX = "Assert ";

    private static final Journal REPORTS = new Journal("crashes");
    private static final Deque<String> TRAIL = new ArrayDeque<>();

    private static volatile String playerId = "";

    private CrittercismManager() {}

    static void start() {
        synchronized (TRAIL) {
            TRAIL.clear();
        }
        playerId = "";
        Thread.setDefaultUncaughtExceptionHandler(CrittercismManager::reportUncaught);
    }

    public static void leaveBreadcrumb(String text) {
        synchronized (TRAIL) {
            if (TRAIL.size() == TRAIL_LENGTH) {
                TRAIL.removeFirst();
            }
            TRAIL.addLast(text);
        }
        if (text.startsWith(ASSERTION_PREFIX)) {
            fileReport(text);
        }
    }

    /** Oldest first. */
    public static List<String> breadcrumbs() {
        synchronized (TRAIL) {
            return List.copyOf(TRAIL);
        }
    }

    /** Notes who is playing, so that a report need not ask a native side that has just failed. */
    public static void refreshUserData() {
        String current = Globals.Auth.getCurrentUserPlayerID();
        playerId = current.isEmpty() ? Globals.Auth.getStoredUserPlayerID() : current;
    }

    private static void reportUncaught(Thread thread, Throwable failure) {
        StringWriter trace = new StringWriter();
        failure.printStackTrace(new PrintWriter(trace));
        Log.e("Crash", "Nothing caught an exception on " + thread.getName(), failure);
        fileReport(trace.toString());
    }

    private static void fileReport(String reason) {
        REPORTS.record("crash",
                Map.of("reason", reason, "version", DeviceInfoManager.bridgeGetAppVersionWithBuildNumber(), "playerId",
                        playerId, "breadcrumbs", breadcrumbs()));
    }
}
