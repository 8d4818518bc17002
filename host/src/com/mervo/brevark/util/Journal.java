package com.mervo.brevark.util;

import android.util.Log;
import com.google.gson.Gson;
import com.google.gson.JsonObject;
import com.mervo.host.Host;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Map;
import java.util.TreeMap;

/**
 * Where a local stand-in keeps what a phone would send away: one JSON object to a line, in a file
 * of the data folder's {@code outbox}.
 */
public final class Journal {
    private static final Gson GSON = new Gson();

    private final String name;

    public Journal(String name) {
        this.name = name;
    }

    public boolean record(String event) {
        return record(event, Map.of());
    }

    /** Appends an entry, and tells whether it reached the file. */
    public synchronized boolean record(String event, Map<String, ?> details) {
        JsonObject entry = new JsonObject();
        entry.addProperty("time", Host.clock().instant().toString());
        entry.addProperty("event", event);
        new TreeMap<>(details).forEach((key, value) -> entry.add(key, GSON.toJsonTree(value)));

        Path file = Host.dataFolder().resolve("outbox").resolve(name + ".jsonl");
        try {
            Files.createDirectories(file.getParent());
            Files.writeString(file, entry + "\n", StandardOpenOption.CREATE, StandardOpenOption.APPEND);
            return true;
        } catch (IOException failure) {
            Log.e("Journal", "Cannot write " + file, failure);
            return false;
        }
    }
}
