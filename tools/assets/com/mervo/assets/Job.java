package com.mervo.assets;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HexFormat;
import java.util.zip.CRC32;

/** One resource file: where it goes, a fingerprint of all it is made from, and how to make it. */
record Job(String path, String fingerprint, Maker maker) {
    interface Maker {
        byte[] make() throws IOException;
    }

    /** A file that has to be made again only when {@code source} changes. */
    static Job of(String path, String source, Maker maker) {
        return new Job(path, checksum(source.getBytes(StandardCharsets.UTF_8)), maker);
    }

    static Job text(String path, String text) {
        return of(path, text, () -> text.getBytes(StandardCharsets.UTF_8));
    }

    static Job copy(String path, Path file) throws IOException {
        byte[] bytes = Files.readAllBytes(file);
        return new Job(path, checksum(bytes), () -> bytes);
    }

    static String checksum(byte[] bytes) {
        CRC32 crc = new CRC32();
        crc.update(bytes);
        return HexFormat.of().toHexDigits((int) crc.getValue());
    }
}
