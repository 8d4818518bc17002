package com.mervo.host;

import android.util.Log;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.EnumMap;
import java.util.Map;

/** What has to happen when the host stops: phase by phase, and within a phase the last added first. */
public final class Shutdown {
    public enum Phase {
        /** The game goes inactive and into the background, and writes its saves. */
        SUSPEND_GAME,
        /** Threads that call into the native library end. */
        STOP_THREADS,
        /** States, pools and registries go. Their destructors still call Java. */
        DESTROY_GAME,
        /** Native contexts, stores, the server and the log close. */
        CLOSE,
    }

    private final Map<Phase, Deque<AutoCloseable>> steps = new EnumMap<>(Phase.class);

    Shutdown() {
        for (Phase phase : Phase.values()) {
            steps.put(phase, new ArrayDeque<>());
        }
    }

    synchronized void add(Phase phase, AutoCloseable step) {
        steps.get(phase).push(step);
    }

    /** A step that fails does not keep the later ones from running. */
    void run() {
        for (AutoCloseable step = takeNext(); step != null; step = takeNext()) {
            try {
                step.close();
            } catch (Exception e) {
                Log.e(Host.TAG, "A shutdown step failed", e);
            }
        }
    }

    private synchronized AutoCloseable takeNext() {
        return steps.values().stream().filter(left -> !left.isEmpty()).findFirst().map(Deque::pop).orElse(null);
    }
}
