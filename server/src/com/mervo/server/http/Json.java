package com.mervo.server.http;

import com.google.gson.Gson;
import com.google.gson.GsonBuilder;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;

/** Builds JSON values in one expression. */
public final class Json {
    private static final Gson GSON = new GsonBuilder().disableHtmlEscaping().create();

    private Json() {}

    /** The JSON form of a text, number, boolean, collection, map or JSON value. */
    public static JsonElement of(Object value) {
        return value instanceof JsonElement element ? element : GSON.toJsonTree(value);
    }

    /** {@code object("id", 7, "tags", List.of("a"))} is <code>{"id":7,"tags":["a"]}</code>. */
    public static JsonObject object(Object... namesAndValues) {
        var object = new JsonObject();
        for (int i = 0; i < namesAndValues.length; i += 2) {
            object.add((String) namesAndValues[i], of(namesAndValues[i + 1]));
        }
        return object;
    }

    /** {@code nest(7, "a", "b")} is <code>{"a":{"b":7}}</code>. */
    public static JsonObject nest(Object value, String outermost, String... inner) {
        for (int i = inner.length - 1; i >= 0; i--) {
            value = object(inner[i], value);
        }
        return object(outermost, value);
    }
}
