package com.mervo.assets;

import java.io.File;
import java.io.IOException;
import java.io.Reader;
import java.io.UncheckedIOException;
import java.io.Writer;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.TreeMap;

/** The output folder. It remembers what each file was made from, so a rebuild touches little. */
final class ResourceFolder {
    private static final String TABLE_OF_CONTENTS = "patcher.toc";
    /** Part of every fingerprint, so that a change to this tool remakes everything. */
    private static final long TOOL_BUILT_AT = new File(System.getProperty("java.class.path")).lastModified();

    private final Path root;
    private final Path fingerprintFile;
    private final Properties fingerprints = new Properties();

    ResourceFolder(Path root) throws IOException {
        this.root = root;
        this.fingerprintFile = root.resolveSibling(root.getFileName() + ".fingerprints");
        if (Files.exists(fingerprintFile)) {
            try (Reader reader = Files.newBufferedReader(fingerprintFile)) {
                fingerprints.load(reader);
            }
        }
    }

    /** Makes the folder hold exactly the jobs' files and the patcher's table of them. */
    void update(List<Job> jobs, long timestamp) throws IOException {
        Map<String, Job> byPath = new TreeMap<>();
        for (Job job : jobs) {
            if (byPath.put(job.path(), job) != null) {
                throw new ContentException("two sources make " + job.path());
            }
        }
        Files.createDirectories(root);
        try {
            removeAllBut(byPath.keySet());
            jobs.stream().filter(this::isStale).toList().parallelStream().forEach(this::make);
            writeTableOfContents(byPath.keySet(), timestamp);
        } finally {
            try (Writer writer = Files.newBufferedWriter(fingerprintFile)) {
                fingerprints.store(writer, null);
            }
        }
    }

    private static String fingerprintOf(Job job) {
        return job.fingerprint() + "-" + TOOL_BUILT_AT;
    }

    private boolean isStale(Job job) {
        return !fingerprintOf(job).equals(fingerprints.getProperty(job.path()))
                || !Files.exists(root.resolve(job.path()));
    }

    private void make(Job job) {
        try {
            Path file = root.resolve(job.path());
            Files.createDirectories(file.getParent());
            Files.write(file, job.maker().make());
            fingerprints.setProperty(job.path(), fingerprintOf(job));
        } catch (ContentException error) {
            throw error.at(job.path());
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    private void removeAllBut(Set<String> wanted) throws IOException {
        for (String path : fingerprints.stringPropertyNames()) {
            if (!wanted.contains(path)) {
                Files.deleteIfExists(root.resolve(path));
                fingerprints.remove(path);
            }
        }
    }

    /** The table names no application version, so it suits whichever one it ships with. */
    private void writeTableOfContents(Set<String> paths, long timestamp) throws IOException {
        StringBuilder table = new StringBuilder("timestamp\t" + timestamp + "\n");
        for (String path : paths) {
            byte[] bytes = Files.readAllBytes(root.resolve(path));
            table.append(Job.checksum(bytes) + "\t" + path + "\t" + bytes.length + "\n");
        }
        Files.writeString(root.resolve(TABLE_OF_CONTENTS), table);
    }
}
