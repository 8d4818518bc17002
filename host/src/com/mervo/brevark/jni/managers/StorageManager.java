package com.mervo.brevark.jni.managers;

import android.util.Log;
import com.mervo.host.Host;
import com.mervo.host.Shutdown;
import com.mervo.server.Database;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.NoSuchFileException;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.List;
import java.util.Optional;
import java.util.concurrent.TimeUnit;

/**
 * The device's key/value store, safe on any thread. A finished write survives a killed process.
 *
 * <p>A time-to-live is in seconds: 0 is expired at once, and {@link #FOREVER} never expires. An expired value is not
 * deleted; it is only hidden from readers who ask for that.
 */
public final class StorageManager {
    public static final long FOREVER = -1;

    private static final long MISSING_LONG = -1;
    private static final String TAG = "Storage";
    private static final String DAMAGED_SUFFIX = ".damaged";

    private static volatile Database database;

    private StorageManager() {}

    public static void start() {
        database = open(Host.dataFolder().resolve("storage.db"));
        Host.onShutdown(Shutdown.Phase.CLOSE, database);
        database.update("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, expires_at INTEGER, value)");
    }

    /**
     * A damaged store is kept beside, for whoever wants to look into it, and an empty one begins. The saved game then
     * comes back from the server. A store that is merely out of reach, in a full or read-only folder, stays as it is.
     */
    private static Database open(Path file) {
        String damage;
        try {
            Database opened = new Database(file);
            if (opened.isIntact()) {
                return opened;
            }
            opened.close();
            damage = "it fails its check";
        } catch (Database.Failure e) {
            if (!e.isDamaged()) {
                throw e;
            }
            damage = e.getMessage();
        }
        Path aside = file.resolveSibling(file.getFileName() + DAMAGED_SUFFIX);
        Log.e(TAG,
                "The device's store is damaged; it is kept as " + aside + ", and an empty one begins (" + damage + ")");
        for (String part : List.of("", "-wal", "-shm")) {
            moveAside(file.resolveSibling(file.getFileName() + part), aside.resolveSibling(aside.getFileName() + part));
        }
        return new Database(file);
    }

    private static void moveAside(Path file, Path aside) {
        try {
            Files.move(file, aside, StandardCopyOption.REPLACE_EXISTING);
        } catch (NoSuchFileException e) {
            // A store without a log has nothing to move.
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }

    public static void setString(String key, long timeToLive, String value) {
        put(key, timeToLive, value);
    }

    public static void setLong(String key, long timeToLive, long value) {
        put(key, timeToLive, value);
    }

    public static void setBool(String key, long timeToLive, boolean value) {
        put(key, timeToLive, value ? 1L : 0L);
    }

    public static String getString(String key, String fallback, boolean honourExpiry) {
        return read(key, honourExpiry, String.class).orElse(fallback);
    }

    /** Answers -1 when the key holds no number. */
    public static long getLong(String key, boolean honourExpiry) {
        return read(key, honourExpiry, Number.class).map(Number::longValue).orElse(MISSING_LONG);
    }

    public static boolean getBool(String key, boolean honourExpiry) {
        return read(key, honourExpiry, Number.class).map(flag -> flag.longValue() != 0).orElse(false);
    }

    /** A key that holds nothing counts as expired. */
    public static boolean isTTLExpired(String key) {
        return read(key, true, Object.class).isEmpty();
    }

    public static void removeData(String key) {
        database.update("DELETE FROM entries WHERE key = ?", key);
    }

    private static void put(String key, long timeToLive, Object value) {
        database.update("REPLACE INTO entries VALUES (?, ?, ?)", key, expiryOf(timeToLive), value);
    }

    private static <T> Optional<T> read(String key, boolean honourExpiry, Class<T> type) {
        long validAfter = honourExpiry ? Host.clock().millis() : Long.MIN_VALUE;
        String query = "SELECT value FROM entries WHERE key = ? AND expires_at > ?";
        return database.first(query, row -> row.getObject(1), key, validAfter).filter(type::isInstance).map(type::cast);
    }

    private static long expiryOf(long timeToLive) {
        if (timeToLive < 0) {
            return Long.MAX_VALUE;
        }
        // Zero is not "now": a clock that is set back must not revive the value.
        return timeToLive == 0 ? 0 : Host.clock().millis() + TimeUnit.SECONDS.toMillis(timeToLive);
    }
}
