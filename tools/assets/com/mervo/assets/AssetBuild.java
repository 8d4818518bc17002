package com.mervo.assets;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.stream.Stream;

/** Turns the sources under content/ into the folder of resources that the game ships with. */
public final class AssetBuild {
    private static final String USAGE = "usage: AssetBuild CONTENT_DIR RESOURCE_DIR TIMESTAMP [RESOURCE_PATH=FILE]...";
    private static final String ATLAS_SUFFIX = ".atlas";

    private final Path content;
    private final Studio studio;
    private final List<Job> jobs = new ArrayList<>();

    private AssetBuild(Path content) throws IOException {
        this.content = content;
        this.studio = new Studio(content.resolve("studio"));
    }

    public static void main(String[] arguments) {
        if (arguments.length < 3) {
            System.err.println(USAGE);
            System.exit(2);
        }
        try {
            AssetBuild build = new AssetBuild(Path.of(arguments[0]));
            build.plan(build.content.resolve("data"));
            build.plan(build.content.resolve("res"));
            for (String extra : List.of(arguments).subList(3, arguments.length)) {
                String[] pathAndFile = extra.split("=", 2);
                build.jobs.add(Job.copy(pathAndFile[0], Path.of(pathAndFile[1])));
            }
            ResourceFolder resources = new ResourceFolder(Path.of(arguments[1]));
            resources.update(build.jobs, Long.parseLong(arguments[2]));
        } catch (ContentException | IOException | UncheckedIOException error) {
            System.err.println("error: " + error.getMessage());
            System.exit(1);
        }
    }

    private void plan(Path source) throws IOException {
        if (!Files.exists(source)) {
            return;
        }
        String name = source.getFileName().toString();
        String path = content.relativize(source).toString();
        String folder = path.substring(0, path.length() - name.length());
        if (name.endsWith(ATLAS_SUFFIX) && Files.isDirectory(source)) {
            planAtlas(source, path.substring(0, path.length() - ATLAS_SUFFIX.length()));
        } else if (Files.isDirectory(source)) {
            for (Path child : childrenOf(source)) {
                plan(child);
            }
        } else if (name.endsWith(".svg")) {
            planImages(source, folder);
        } else if (name.endsWith(".sounds")) {
            String recipes = Files.readString(source);
            for (Recipe recipe : Recipe.readAll(source)) {
                jobs.add(Job.of(folder + recipe.name(), recipes, () -> Synthesiser.render(recipe)));
            }
        } else {
            jobs.add(Job.copy(path, source));
        }
    }

    private void planAtlas(Path folder, String stem) throws IOException {
        List<Sheet> sheets = new ArrayList<>();
        for (Path file : childrenOf(folder)) {
            sheets.add(studio.read(file));
        }
        Atlas atlas = new Atlas(sheets);
        String svg = studio.document(atlas.width(), atlas.height(), atlas.markup());
        jobs.add(Job.of(stem + ".png", svg, () -> atlas.extrude(Studio.rasterise(svg))));
        jobs.add(Job.text(stem + ".plist", atlas.propertyList()));
    }

    private void planImages(Path file, String folder) throws IOException {
        Sheet sheet = studio.read(file);
        for (Sheet.Frame frame : sheet.frames()) {
            String svg = studio.document(frame.width(), frame.height(), sheet.definitions() + frame.markup());
            jobs.add(Job.of(folder + frame.name(), svg, () -> Studio.rasterise(svg)));
        }
    }

    static List<Path> childrenOf(Path folder) throws IOException {
        try (Stream<Path> children = Files.list(folder)) {
            return children.sorted().toList();
        }
    }
}
