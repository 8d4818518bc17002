package org.json;

import com.google.gson.Gson;
import java.util.ArrayList;
import java.util.Collection;
import java.util.List;

/** A JSON array in the form that the SDK's signatures name. */
public final class JSONArray {
    private final List<Object> elements = new ArrayList<>();

    public JSONArray() {}

    public JSONArray(Collection<?> elements) {
        this.elements.addAll(elements);
    }

    public JSONArray put(Object element) {
        elements.add(element);
        return this;
    }

    public int length() {
        return elements.size();
    }

    public String getString(int index) {
        return String.valueOf(elements.get(index));
    }

    public List<String> toStrings() {
        return elements.stream().map(String::valueOf).toList();
    }

    @Override
    public String toString() {
        return new Gson().toJson(elements);
    }
}
