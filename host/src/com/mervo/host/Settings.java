package com.mervo.host;

import java.io.IOException;
import java.io.Reader;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Map;
import java.util.Properties;
import java.util.TreeMap;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The settings file: "key=value" lines, in which "${key}" stands for another setting's value. */
public final class Settings {
    private static final Pattern REFERENCE = Pattern.compile("\\$\\{([\\w.]+)}");
    private static final String HEADING = "# Lexiroam's addresses and credentials. Keep this file to yourself.\n"
            + "# Each dialog.* is accept, cancel or fail. A deleted line is generated again.\n";

    private final Path file;
    private final Map<String, String> values = new TreeMap<>();

    /** Reads the file, and writes it if it lacked anything. */
    Settings(Path file) throws IOException {
        this.file = file;
        if (Files.exists(file)) {
            read();
        }
        int found = values.size();
        for (Setting setting : Setting.values()) {
            values.computeIfAbsent(setting.key, key -> setting.firstValue.get());
        }
        for (Dialog dialog : Dialog.values()) {
            values.putIfAbsent(dialog.key, Dialog.FIRST_VALUE);
        }
        if (values.size() != found) {
            write();
        }
    }

    /** Empty for an unknown key. */
    public synchronized String get(String key) {
        return REFERENCE.matcher(values.getOrDefault(key, ""))
                .replaceAll(reference -> Matcher.quoteReplacement(values.getOrDefault(reference.group(1), "")));
    }

    /** Changes a setting for this and later runs. The native library keeps the values that it got at start. */
    public synchronized void set(String key, String value) {
        if (!value.equals(values.put(key, value))) {
            write();
        }
    }

    synchronized Map<String, String> all() {
        var all = new TreeMap<String, String>();
        values.keySet().forEach(key -> all.put(key, get(key)));
        return all;
    }

    private void read() throws IOException {
        var properties = new Properties();
        try (Reader reader = Files.newBufferedReader(file)) {
            properties.load(reader);
        } catch (IllegalArgumentException e) {
            throw new IOException(file + " has a broken \\u escape", e);
        }
        properties.stringPropertyNames().forEach(key -> values.put(key, properties.getProperty(key)));
    }

    private void write() {
        var text = new StringBuilder(HEADING);
        values.forEach((key, value) -> text.append(key + "=" + escape(value) + "\n"));
        PrivateFiles.write(file, text.toString());
    }

    private static String escape(String value) {
        return value.replace("\\", "\\\\").replace("\n", "\\n");
    }
}
