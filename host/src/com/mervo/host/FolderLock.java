package com.mervo.host;

import java.io.IOException;
import java.nio.channels.FileChannel;
import java.nio.file.Path;
import java.nio.file.StandardOpenOption;
import java.util.Optional;

/** One process's claim on a folder. The system drops it if the process dies. */
final class FolderLock implements AutoCloseable {
    private final FileChannel file;

    private FolderLock(FileChannel file) {
        this.file = file;
    }

    /** Creates the folder if need be. Empty when another process has it. */
    static Optional<FolderLock> tryClaim(Path folder) throws IOException {
        Path lockFile = PrivateFiles.createFolder(folder).resolve("lock");
        var file = FileChannel.open(lockFile, StandardOpenOption.CREATE, StandardOpenOption.WRITE);
        if (file.tryLock() == null) {
            file.close();
            return Optional.empty();
        }
        return Optional.of(new FolderLock(file));
    }

    @Override
    public void close() throws IOException {
        file.close();
    }
}
