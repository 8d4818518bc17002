package org.json;

import com.google.gson.JsonObject;
import com.google.gson.JsonParser;

/** A JSON object in the form that the SDK's signatures name. */
public final class JSONObject {
    private final JsonObject object;

    /** Throws unless the text is a JSON object. */
    public JSONObject(String json) {
        object = JsonParser.parseString(json).getAsJsonObject();
    }

    @Override
    public String toString() {
        return object.toString();
    }
}
