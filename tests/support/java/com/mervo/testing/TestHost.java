package com.mervo.testing;

import com.mervo.host.Bootstrap;
import com.mervo.host.Host;
import com.mervo.host.HostOptions;
import java.io.IOException;
import java.nio.file.Path;

/** Starts the real host on a test's folders, clocks and wire. */
final class TestHost {
    private TestHost() {}

    static void start(String dataFolder, String settingsFile, String resourceFolder, String library, boolean online)
            throws IOException {
        var options = new HostOptions(Path.of(dataFolder));
        options.settingsFile = Path.of(settingsFile);
        options.resourceFolder = Path.of(resourceFolder);
        options.online = online;
        options.deviceClock = new TestClock();
        options.serverClock = Wire.SERVER_CLOCK;
        options.serverInterceptor = Wire::intercept;
        Host.start(options);
        Bootstrap.start(Path.of(library));
    }

    static void set(String key, String value) {
        Host.settings().set(key, value);
    }
}
