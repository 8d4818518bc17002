package com.mervo.host;

import com.mervo.server.http.Interceptor;
import java.nio.file.Path;
import java.time.Clock;

/** How to start the {@link Host}. */
public final class HostOptions {
    static final String SETTINGS_NAME = "settings.properties";

    /** This device's own files. */
    public final Path dataFolder;
    /** The local server keeps its state beside this file, so all who share the file share the server. */
    public Path settingsFile;
    /** Holds the packaged "data/" and "res/". */
    public Path resourceFolder = Path.of("");
    /** Whether to run the local server, unless another process already does. */
    public boolean serve = true;
    public boolean online = true;
    public Clock deviceClock = Clock.systemUTC();
    public Clock serverClock = Clock.systemUTC();
    public Interceptor serverInterceptor = Interceptor.NONE;

    public HostOptions(Path dataFolder) {
        this.dataFolder = dataFolder.toAbsolutePath();
        settingsFile = this.dataFolder.resolve(SETTINGS_NAME);
    }
}
