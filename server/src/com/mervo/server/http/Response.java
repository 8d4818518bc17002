package com.mervo.server.http;

import java.nio.charset.StandardCharsets;

/** A complete answer. */
public record Response(int status, String contentType, byte[] body) {
    public static final String JSON = "application/json; charset=utf-8";

    /** Status 200 with anything that {@link Json#of} accepts. */
    public static Response ok(Object value) {
        return json(200, value);
    }

    /** Status 200 for a call that has nothing to tell. */
    public static Response done() {
        return ok(Json.object("success", true));
    }

    public static Response json(int status, Object value) {
        return text(status, Json.of(value).toString());
    }

    public static Response text(int status, String json) {
        return new Response(status, JSON, json.getBytes(StandardCharsets.UTF_8));
    }
}
