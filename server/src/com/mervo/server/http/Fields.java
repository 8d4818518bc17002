package com.mervo.server.http;

import com.google.gson.Gson;
import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.TypeAdapter;
import com.google.gson.stream.JsonReader;
import java.io.IOException;
import java.io.StringReader;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.function.BiFunction;

/** A JSON object from a client. A member that is missing or has the wrong type makes the request a 400. */
public final class Fields {
    private static final TypeAdapter<JsonElement> STRICT_READER = new Gson().getAdapter(JsonElement.class);

    private final JsonObject object;

    private Fields(JsonObject object) {
        this.object = object;
    }

    /** Reads a request body, which must be strict JSON or empty. */
    public static Fields parse(byte[] body) {
        if (body.length == 0) {
            return new Fields(new JsonObject());
        }
        try (var reader = new JsonReader(new StringReader(new String(body, StandardCharsets.UTF_8)))) {
            JsonElement value = STRICT_READER.read(reader);
            reader.peek(); // Throws if anything follows the value.
            return of("the body", value);
        } catch (IOException e) {
            throw wrongType("the body", "JSON");
        }
    }

    /** Clients write an empty payload as null, which therefore reads as an object without members. */
    private static Fields of(String name, JsonElement value) {
        if (value.isJsonNull()) {
            return new Fields(new JsonObject());
        }
        if (!value.isJsonObject()) {
            throw wrongType(name, "an object");
        }
        return new Fields(value.getAsJsonObject());
    }

    public boolean has(String name) {
        return object.has(name) && !object.get(name).isJsonNull();
    }

    public String text(String name) {
        return asText(name, required(name));
    }

    public String text(String name, String fallback) {
        return has(name) ? text(name) : fallback;
    }

    /** A whole number, written as a number or as text. */
    public long number(String name) {
        try {
            return Long.parseLong(text(name));
        } catch (NumberFormatException e) {
            throw wrongType(name, "a whole number");
        }
    }

    public long number(String name, long fallback) {
        return has(name) ? number(name) : fallback;
    }

    /** True for {@code true} and "true"; false when left out. */
    public boolean flag(String name) {
        return text(name, "").equals("true");
    }

    public Fields object(String name) {
        return of(name, required(name));
    }

    /** Empty when left out. */
    public List<String> texts(String name) {
        return list(name, Fields::asText);
    }

    /** Empty when left out. */
    public List<Fields> objects(String name) {
        return list(name, Fields::of);
    }

    public JsonObject json() {
        return object;
    }

    private <T> List<T> list(String name, BiFunction<String, JsonElement, T> read) {
        if (!has(name)) {
            return List.of();
        }
        if (!object.get(name).isJsonArray()) {
            throw wrongType(name, "a list");
        }
        var items = new ArrayList<T>();
        object.getAsJsonArray(name).forEach(item -> items.add(read.apply(name, item)));
        return items;
    }

    private JsonElement required(String name) {
        if (!has(name)) {
            throw HttpError.badRequest(name + " is missing");
        }
        return object.get(name);
    }

    private static String asText(String name, JsonElement value) {
        if (!value.isJsonPrimitive()) {
            throw wrongType(name, "a text");
        }
        return value.getAsString();
    }

    private static HttpError wrongType(String name, String expected) {
        return HttpError.badRequest(name + " must be " + expected);
    }
}
