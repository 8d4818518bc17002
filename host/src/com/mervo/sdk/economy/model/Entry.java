package com.mervo.sdk.economy.model;

import com.google.gson.JsonObject;
import java.util.List;
import java.util.function.Function;
import org.json.JSONObject;

/** What all entries of the catalogue have: a code, texts, and extra data for the game. */
public abstract class Entry {
    private String code;
    private String name;
    private String description;
    private JsonObject extraData;

    public String getCode() {
        return code;
    }

    public String getName() {
        return name;
    }

    public String getDescription() {
        return description;
    }

    /** Null when the entry has no extra data. */
    public JSONObject getXData() {
        return toJsonObject(extraData);
    }

    static JSONObject toJsonObject(JsonObject data) {
        return data == null ? null : new JSONObject(data.toString());
    }

    static <T> T find(List<T> entries, Function<T, String> key, String wanted) {
        return entries.stream().filter(e -> key.apply(e).equals(wanted)).findFirst().orElse(null);
    }
}
