package com.mervo.assets;

import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;

/** What all drawings share: the palette, the library of shapes, and the renderer. */
final class Studio {
    private final Palette palette;
    private final StringBuilder library = new StringBuilder();

    Studio(Path folder) throws IOException {
        palette = new Palette(folder.resolve("palette.txt"));
        for (Path file : AssetBuild.childrenOf(folder.resolve("library"))) {
            library.append(read(file).definitions());
        }
    }

    Sheet read(Path file) throws IOException {
        return new Sheet(file, palette);
    }

    /** A complete SVG document in which {@code markup} can use the library. */
    String document(int width, int height, String markup) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='" + width + "' height='" + height
                + "' stroke-linecap='round' stroke-linejoin='round' font-family='Quicksand'"
                + " font-weight='bold' text-anchor='middle'>" + library + markup + "</svg>";
    }

    /** The document as a PNG file with straight alpha. */
    static byte[] rasterise(String document) throws IOException {
        Process renderer = new ProcessBuilder("rsvg-convert").redirectError(ProcessBuilder.Redirect.INHERIT).start();
        try (OutputStream input = renderer.getOutputStream()) {
            input.write(document.getBytes(StandardCharsets.UTF_8));
        }
        byte[] png = renderer.getInputStream().readAllBytes();
        if (renderer.onExit().join().exitValue() != 0) {
            throw new ContentException("rsvg-convert could not draw it");
        }
        return png;
    }
}
