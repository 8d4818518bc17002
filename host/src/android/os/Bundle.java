package android.os;

import java.util.HashMap;
import java.util.Map;

/** Named parameters. A missing one, or one of another type, reads as null. */
public final class Bundle {
    private final Map<String, Object> values = new HashMap<>();

    public void putString(String key, String value) {
        values.put(key, value);
    }

    public void putStringArray(String key, String[] value) {
        values.put(key, value);
    }

    public String getString(String key) {
        return values.get(key) instanceof String text ? text : null;
    }

    public String[] getStringArray(String key) {
        return values.get(key) instanceof String[] texts ? texts : null;
    }
}
