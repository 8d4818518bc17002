package com.mervo.core.util;

import com.google.gson.JsonObject;

/** Someone on a social network: "id", "name" and whatever else the network tells. */
public record Friend(JsonObject members) {
    /** The JSON object, which is how the native half reads a friend. */
    @Override
    public String toString() {
        return members.toString();
    }
}
