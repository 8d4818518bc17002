package com.mervo.core.net.request;

import java.util.Map;
import java.util.TreeMap;

/** Holds HTTP headers, one value to a name in any case. Any thread may use it. */
public abstract class Headers {
    private final Map<String, String> values = new TreeMap<>(String.CASE_INSENSITIVE_ORDER);

    /** Replaces an earlier value. */
    public synchronized void addHeader(String name, String value) {
        values.put(name, value);
    }

    /** Null when there is none. */
    public synchronized String getHeaderValue(String name) {
        return values.get(name);
    }

    public synchronized void removeHeaderValue(String name) {
        values.remove(name);
    }

    public synchronized void removeHeaders() {
        values.clear();
    }

    /** A copy. */
    public synchronized Map<String, String> getHeaders() {
        return new TreeMap<>(values);
    }
}
