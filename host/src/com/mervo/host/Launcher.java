package com.mervo.host;

import android.util.Log;
import com.mervo.brevark.BrevarkApplication;
import com.mervo.brevark.jni.Globals;
import com.mervo.server.Database;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.FileSystemException;
import java.nio.file.Path;
import java.util.concurrent.Callable;
import picocli.CommandLine;
import picocli.CommandLine.Command;
import picocli.CommandLine.ExitCode;
import picocli.CommandLine.Option;

/** The command line. Its thread becomes the game thread. */
@Command(name = "lexiroam", sortOptions = false, separator = " ", usageHelpWidth = 100,
        description = "Lexiroam, a word-puzzle game. The mouse is your finger, Escape goes back, and in a level that "
                + "tilts the left and right arrows turn the device.")
public final class Launcher implements Callable<Integer> {
    private static final int SCREEN_WIDTH = 640;
    private static final int SCREEN_HEIGHT = 1136;

    /** The folder with lib/ and resources/, which the start script names. */
    private static final Path HOME = Path.of(System.getProperty("lexiroam.home", ""));

    @Option(names = "--data-dir", paramLabel = "DIR", description = "Saves and log (default: ${DEFAULT-VALUE}).")
    private Path dataFolder = defaultDataFolder();

    @Option(names = "--settings", paramLabel = "FILE",
            description = "Addresses and credentials (default: settings.properties in the data folder). "
                    + "Devices that share the file share the local services.")
    private Path settingsFile;

    @Option(names = "--offline", description = "Play without a network.") private boolean offline;

    @Option(names = "--serve", description = "Run only the local services, until interrupted.") private boolean serve;

    @Option(names = "--headless", description = "Draw off screen, without sound.") private boolean headless;

    @Option(names = "--frames", paramLabel = "N", description = "After N frames, print the open screens and quit.")
    private Long frames;

    @Option(names = "--screenshot", paramLabel = "FILE", description = "Save the last frame as a PNG.")
    private Path screenshot;

    @Option(names = {"-h", "--help"}, usageHelp = true, description = "Show this help.") private boolean help;

    public static void main(String[] arguments) {
        var commandLine = new CommandLine(new Launcher());
        // As the player typed it: the start script says, and so does a script that starts that one.
        commandLine.setCommandName(System.getProperty("lexiroam.command", commandLine.getCommandName()));
        commandLine.setParameterExceptionHandler((mistake, unused) -> {
            commandLine.getErr().println(mistake.getMessage());
            commandLine.usage(commandLine.getErr());
            return ExitCode.USAGE;
        });
        System.exit(commandLine.execute(arguments));
    }

    @Override
    public Integer call() {
        try (var exit = new ExitSignal()) {
            Host.start(hostOptions());
            try {
                return (serve ? serveUntil(exit) : playUntil(exit)) ? ExitCode.OK : ExitCode.SOFTWARE;
            } finally {
                Host.stop();
            }
        } catch (IOException | UncheckedIOException e) {
            // A file system's own message is often no more than a path.
            Log.e(Host.TAG, e instanceof FileSystemException ? e.toString() : e.getMessage());
            return ExitCode.SOFTWARE;
        } catch (Database.Failure e) {
            Log.e(Host.TAG, "The data folder cannot be used: " + e.getMessage());
            return ExitCode.SOFTWARE;
        }
    }

    private HostOptions hostOptions() {
        // A lone server leaves the data folder itself free for the game.
        var options = new HostOptions(serve ? dataFolder.resolve("services") : dataFolder);
        options.settingsFile = settingsFile == null ? dataFolder.resolve(HostOptions.SETTINGS_NAME) : settingsFile;
        options.resourceFolder = HOME.resolve("resources");
        options.online = !offline;
        options.serve = serve || !offline;
        return options;
    }

    private static boolean serveUntil(ExitSignal exit) {
        if (Host.localServer().isEmpty()) {
            Log.e(Host.TAG, "Another process already runs the services for these settings");
            return false;
        }
        System.out.println("Serving at " + Setting.REST_URL.get());
        exit.await();
        return true;
    }

    private boolean playUntil(ExitSignal exit) throws IOException {
        Bootstrap.start(HOME.resolve("lib/libbrevark.so"));
        if (!BrevarkApplication.launch(new BrevarkApplication.Screen(SCREEN_WIDTH, SCREEN_HEIGHT, headless))) {
            return false;
        }
        new GameLoop().run(frames == null ? Long.MAX_VALUE : frames, exit::isRaised);
        if (frames != null) {
            System.out.println("states: " + Globals.StateManager.getStateList());
        }
        if (screenshot != null && !Stage.saveScreenshot(screenshot.toString())) {
            throw new IOException("Cannot write " + screenshot);
        }
        return true;
    }

    private static Path defaultDataFolder() {
        Path chosen = Path.of(System.getenv().getOrDefault("XDG_DATA_HOME", ""));
        Path home = Path.of(System.getenv().getOrDefault("HOME", System.getProperty("user.home")));
        return (chosen.isAbsolute() ? chosen : home.resolve(".local/share")).resolve("lexiroam");
    }
}
