package com.mervo.server.http;

import java.util.Map;
import java.util.TreeMap;

/** A request as it arrived: the target (path and query) is still encoded, and nothing has been checked. */
public record Message(String method, String target, Map<String, String> headers, byte[] body) {
    public Message {
        var anyCase = new TreeMap<String, String>(String.CASE_INSENSITIVE_ORDER);
        anyCase.putAll(headers);
        headers = anyCase;
    }

    public String rawPath() {
        return target.split("\\?", 2)[0];
    }

    public String rawQuery() {
        return target.contains("?") ? target.split("\\?", 2)[1] : "";
    }

    /** Empty when the header was not sent. */
    public String header(String name) {
        return headers.getOrDefault(name, "");
    }
}
