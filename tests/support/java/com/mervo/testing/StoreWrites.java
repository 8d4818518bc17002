package com.mervo.testing;

import com.mervo.host.Host;
import com.mervo.server.Database;
import java.nio.file.Path;

/** Counts or refuses the writes that reach the device's key/value store, by triggers in its file. */
final class StoreWrites {
    private StoreWrites() {}

    static void watch() {
        try (Database store = open()) {
            store.update("CREATE TABLE writes (key TEXT)");
            store.update("CREATE TRIGGER noted AFTER INSERT ON entries BEGIN INSERT INTO writes VALUES (new.key); END");
        }
    }

    /** Makes every later write to the store fail as it does in a full folder, until {@link #allow}. */
    static void refuse() {
        try (Database store = open()) {
            store.update("CREATE TRIGGER full BEFORE INSERT ON entries "
                    + "BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
        }
    }

    /** In the data folder of a device that is not running, since the host itself writes as it starts. */
    static void allow(String dataFolder) {
        try (Database store = new Database(Path.of(dataFolder, "storage.db"))) {
            store.update("DROP TRIGGER IF EXISTS full");
        }
    }

    /** Since {@link #watch}. */
    static long count(String key) {
        try (Database store = open()) {
            return store.number("SELECT COUNT(*) FROM writes WHERE key = ?", key).orElseThrow();
        }
    }

    private static Database open() {
        return new Database(Host.dataFolder().resolve("storage.db"));
    }
}
