package com.mervo.host;

import android.util.Log;
import com.google.gson.Gson;
import com.google.gson.JsonParseException;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Optional;

/** An object kept as JSON in an owner-only file. */
public final class StateFile {
    private static final Gson GSON = new Gson();

    private StateFile() {}

    /** Empty when there is no such file. A damaged one is set aside rather than overwritten, and reads as none. */
    public static <T> Optional<T> read(Path file, Class<T> type) {
        try {
            return Files.exists(file) ? Optional.ofNullable(GSON.fromJson(Files.readString(file), type))
                                      : Optional.empty();
        } catch (IOException | JsonParseException e) {
            // The parser's message may quote the content.
            Log.w(Host.TAG, file + " is damaged (" + e.getClass().getSimpleName() + ")");
            setAside(file);
            return Optional.empty();
        }
    }

    /** Throws an {@link UncheckedIOException} if the file cannot be replaced. */
    public static void write(Path file, Object state) {
        PrivateFiles.write(file, GSON.toJson(state));
    }

    private static void setAside(Path file) {
        try {
            Files.move(file, file.resolveSibling(file.getFileName() + ".damaged"), StandardCopyOption.REPLACE_EXISTING);
        } catch (IOException e) {
            Log.w(Host.TAG, "Cannot set " + file + " aside", e);
        }
    }
}
