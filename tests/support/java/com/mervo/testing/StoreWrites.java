package com.mervo.testing;

import com.mervo.host.Host;
import com.mervo.server.Database;

/** Counts the writes that reach the device's key/value store, by a trigger in its file. */
final class StoreWrites {
    private StoreWrites() {}

    static void watch() {
        try (Database store = open()) {
            store.update("CREATE TABLE writes (key TEXT)");
            store.update("CREATE TRIGGER noted AFTER INSERT ON entries BEGIN INSERT INTO writes VALUES (new.key); END");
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
