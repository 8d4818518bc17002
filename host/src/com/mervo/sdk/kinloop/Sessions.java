package com.mervo.sdk.kinloop;

import com.mervo.core.util.SocialUtil.SNID;
import com.mervo.host.StateFile;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.Map;
import java.util.Optional;

/** The session with each network, kept across restarts in a file that only its owner can read. */
final class Sessions {
    static final String QID = "qid";
    static final String USER_ID = "user_id";
    static final String ACCESS_TOKEN = "access_token";

    private record Stored(Map<String, Map<String, String>> byNetwork) {}

    private final Path file;
    private Map<String, Map<String, String>> byNetwork;

    Sessions(Path file) {
        this.file = file;
        byNetwork = StateFile.read(file, Stored.class).map(Stored::byNetwork).orElse(Map.of());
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
            StateFile.write(file, new Stored(changed));
            byNetwork = changed;
        }
    }
}
