package com.mervo.host;

import android.util.Log;
import com.mervo.server.Server;
import java.io.IOException;
import java.nio.file.Path;
import java.util.Optional;

/** The web services running inside this process. */
public final class LocalServer implements AutoCloseable {
    private static final String TAG = "Server";
    private static final int MAX_PORT = 0xFFFF;

    private final FolderLock lock;
    private final Server server;

    private LocalServer(FolderLock lock, Server server) {
        this.lock = lock;
        this.server = server;
    }

    /** Empty when another process already serves the same settings. */
    static Optional<LocalServer> start(HostOptions options) throws IOException {
        Path folder = options.settingsFile.toAbsolutePath().resolveSibling("server");
        Optional<FolderLock> lock = FolderLock.tryClaim(folder);
        if (lock.isEmpty()) {
            return Optional.empty();
        }
        var server = new Server(new Server.Config(folder, Host.credentials(), port(Setting.SERVER_PORT),
                port(Setting.TIME_PORT), options.serverClock,
                ()
                        -> !Setting.FRIENDS_ANSWER.get().strip().equals("false"),
                options.serverInterceptor, (text, error) -> Log.e(TAG, text, error)));
        Host.settings().set(Setting.SERVER_PORT.key, String.valueOf(server.port()));
        Host.settings().set(Setting.TIME_PORT.key, String.valueOf(server.timePort()));
        return Optional.of(new LocalServer(lock.get(), server));
    }

    public Server server() {
        return server;
    }

    @Override
    public void close() throws IOException {
        try (lock) {
            server.close();
        }
    }

    private static int port(Setting setting) throws IOException {
        String text = setting.get().strip();
        if (!text.matches("\\d{1,5}") || Integer.parseInt(text) > MAX_PORT) {
            throw new IOException("The setting " + setting.key + " is not a port number");
        }
        return Integer.parseInt(text);
    }
}
