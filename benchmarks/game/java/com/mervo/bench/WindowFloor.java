package com.mervo.bench;

import com.mervo.brevark.BrevarkApplication;
import com.mervo.host.Stage;
import java.nio.file.Path;

/**
 * The least that a start of the game can take: the game's JVM loads the game's library, opens the window that the
 * host opens, through the same call, and exits once it is up.
 */
public final class WindowFloor {
    private static final int SCREEN_WIDTH = 640;
    private static final int SCREEN_HEIGHT = 1136;

    private WindowFloor() {}

    public static void main(String[] arguments) {
        Path home = Path.of(System.getProperty("lexiroam.home", ""));
        System.load(home.resolve("lib/libbrevark.so").toAbsolutePath().toString());
        if (!Stage.openWindow(BrevarkApplication.TITLE, SCREEN_WIDTH, SCREEN_HEIGHT, false)) {
            System.exit(1);
        }
        Stage.closeWindow();
    }
}
