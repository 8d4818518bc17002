package com.mervo.host;

import java.io.FileDescriptor;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** Where {@link android.util.Log} writes: standard error, and a file that the native library appends to as well. */
public final class LogFile {
    private static final PrintStream STANDARD_ERROR =
            new PrintStream(new FileOutputStream(FileDescriptor.err), true, StandardCharsets.UTF_8);

    private static PrintStream file;

    private LogFile() {}

    public static synchronized void write(String line) {
        STANDARD_ERROR.print(line + "\n");
        if (file != null) {
            file.print(line + "\n");
        }
    }

    /** The last run's log is kept beside the new one. */
    static synchronized void open(Path path) throws IOException {
        if (Files.exists(path)) {
            Files.move(path, path.resolveSibling(path.getFileName() + ".old"), StandardCopyOption.REPLACE_EXISTING);
        }
        file = new PrintStream(new FileOutputStream(path.toFile(), true), true, StandardCharsets.UTF_8);
    }

    static synchronized void close() {
        file.close();
        file = null;
    }
}
