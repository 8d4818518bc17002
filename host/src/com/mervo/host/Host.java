package com.mervo.host;

import android.util.Log;
import com.mervo.server.Credentials;
import com.mervo.server.Server;
import java.io.IOException;
import java.nio.file.Path;
import java.time.Clock;
import java.util.List;
import java.util.Optional;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CopyOnWriteArrayList;
import java.util.concurrent.ScheduledExecutorService;
import java.util.function.Consumer;

/**
 * The device that the Java classes run on: its settings, folder, clock, network and game thread. It is static because
 * the native library reaches Java through static methods. Any thread may call it. After {@link #stop} it can be started
 * again, and listeners, workers and posted work do not carry over.
 */
public final class Host {
    static final String TAG = "Host";

    private static volatile Host current;

    private final HostOptions options;
    private final Shutdown shutdown = new Shutdown();
    private final Queue<Runnable> posted = new ConcurrentLinkedQueue<>();
    private final List<Consumer<Boolean>> networkListeners = new CopyOnWriteArrayList<>();
    private final List<Workers> workers = new CopyOnWriteArrayList<>();
    private Settings settings;
    private Optional<LocalServer> localServer = Optional.empty();
    private volatile boolean online;
    private volatile boolean active;

    private Host(HostOptions options) {
        this.options = options;
        online = options.online;
    }

    /** Claims the data folder, reads the settings and starts the local server. {@link Bootstrap} does the rest. */
    public static void start(HostOptions options) throws IOException {
        current = new Host(options);
        try {
            current.open();
        } catch (IOException | RuntimeException e) {
            stop();
            throw e;
        }
    }

    public static void stop() {
        current.shutdown.run();
    }

    public static Settings settings() {
        return current.settings;
    }

    /** The setting of that key, for native code that cannot name a {@link Setting}. */
    public static String setting(String key) {
        return settings().get(key);
    }

    /** Owner-only. The stand-ins keep their files here; the native library writes only below "files". */
    public static Path dataFolder() {
        return current.options.dataFolder;
    }

    public static Path logFile() {
        return dataFolder().resolve("lexiroam.log");
    }

    /** The device's wall clock. */
    public static Clock clock() {
        return current.options.deviceClock;
    }

    /** Empty when the game runs offline, or against another process's server. */
    public static Optional<Server> localServer() {
        return current.localServer.map(LocalServer::server);
    }

    /** While this is false, nothing may be sent. */
    public static boolean isOnline() {
        return current.online;
    }

    /** Tells the network listeners, on the calling thread, if this is a change. */
    public static void setOnline(boolean online) {
        if (current.online != online) {
            current.online = online;
            current.networkListeners.forEach(listener -> listener.accept(online));
        }
    }

    public static void onNetworkChange(Consumer<Boolean> listener) {
        current.networkListeners.add(listener);
    }

    /** True between resume and pause. */
    public static boolean isActive() {
        return current.active;
    }

    /** Runs {@code work} on the game thread before the next frame, in order, and never inside this call. */
    public static void betweenFrames(Runnable work) {
        current.posted.add(work);
    }

    /** The game thread's part of {@link #betweenFrames}. What the work itself posts waits for the next call. */
    public static void runPostedWork() {
        Queue<Runnable> posted = current.posted;
        for (int left = posted.size(); left > 0 && !posted.isEmpty(); left--) {
            try {
                posted.remove().run();
            } catch (RuntimeException e) {
                Log.e(TAG, "Work between frames failed", e);
            }
        }
    }

    /** One daemon thread, which ends in {@link Shutdown.Phase#STOP_THREADS}. */
    public static ScheduledExecutorService newWorker(String name) {
        return newWorkers(name, 1);
    }

    public static ScheduledExecutorService newWorkers(String name, int threads) {
        var workers = new Workers(name, threads);
        current.workers.add(workers);
        onShutdown(Shutdown.Phase.STOP_THREADS, workers);
        return workers;
    }

    /** How many worker threads have something to do now. Work that waits for a timer does not count. */
    public static int busyWorkers() {
        return current.workers.stream().mapToInt(Workers::busyThreads).sum();
    }

    public static void onShutdown(Shutdown.Phase phase, AutoCloseable step) {
        current.shutdown.add(phase, step);
    }

    static HostOptions options() {
        return current.options;
    }

    static Credentials credentials() {
        return new Credentials(Setting.APP_ID.get(), Setting.APP_SECRET.get(), Setting.ECONOMY_KEY.get());
    }

    /** For the application class. */
    public static void setActive(boolean active) {
        current.active = active;
    }

    private void open() throws IOException {
        Path folder = options.dataFolder;
        FolderLock lock = FolderLock.tryClaim(folder).orElseThrow(
                () -> new IOException("Lexiroam is already running in " + folder));
        shutdown.add(Shutdown.Phase.CLOSE, lock);
        LogFile.open(logFile());
        shutdown.add(Shutdown.Phase.CLOSE, LogFile::close);
        settings = new Settings(options.settingsFile);
        if (options.serve) {
            localServer = LocalServer.start(options);
            localServer.ifPresent(server -> shutdown.add(Shutdown.Phase.CLOSE, server));
        }
    }
}
