package com.mervo.sdk.kinloop;

import android.util.Log;
import com.google.gson.Gson;
import com.google.gson.JsonParseException;
import com.google.gson.reflect.TypeToken;
import com.mervo.core.util.SocialUtil.SNID;
import com.mervo.host.PrivateFiles;
import java.io.IOException;
import java.lang.reflect.Type;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.Optional;

/** The session with each network, kept across restarts in a file that only its owner can read. */
final class Sessions {
    static final String QID = "qid";
    static final String USER_ID = "user_id";
    static final String ACCESS_TOKEN = "access_token";

    private static final Gson GSON = new Gson();
    private static final Type LAYOUT = new TypeToken<Map<String, Map<String, String>>>() {}.getType();

    private final Path file;
    private Map<String, Map<String, String>> byNetwork;

    Sessions(Path file) {
        this.file = file;
        byNetwork = Files.exists(file) ? read(file) : Map.of();
    }

    /** A copy; empty without a session. */
    synchronized HashMap<String, String> get(SNID network) {
        Map<String, String> session = byNetwork.get(network.name());
        return session == null ? new HashMap<>() : new HashMap<>(session);
    }

    Optional<String> value(SNID network, String key) {
        return Optional.ofNullable(get(network).get(key)).filter(value -> !value.isEmpty());
    }

    /** Throws, and changes nothing, if the file cannot be written. */
    synchronized void set(SNID network, Map<String, String> session) {
        if (!session.equals(get(network))) {
            var changed = new HashMap<>(byNetwork);
            changed.put(network.name(), new HashMap<>(session));
            PrivateFiles.write(file, GSON.toJson(changed, LAYOUT));
            byNetwork = changed;
        }
    }

    private static Map<String, Map<String, String>> read(Path file) {
        try {
            Map<String, Map<String, String>> stored = GSON.fromJson(Files.readString(file), LAYOUT);
            return stored == null ? Map.of() : stored;
        } catch (IOException | JsonParseException e) {
            Log.w(Kinloop.TAG, "The stored sessions are unreadable; starting without any");
            return Map.of();
        }
    }
}
