package com.mervo.assets;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashMap;
import java.util.HexFormat;
import java.util.Map;
import java.util.regex.MatchResult;
import java.util.regex.Pattern;

/**
 * The named colours. In a drawing, {teal} is a colour, {teal+30} is 30% of the way from it to
 * white, and {teal-30} is 30% of the way to the colour named "shade".
 */
final class Palette {
    private static final Pattern ENTRY = Pattern.compile("(?m)^(\\w+)\\s+#(\\p{XDigit}{6})\\b");
    private static final Pattern USE = Pattern.compile("\\{(\\w+)([+-]\\d+)?}");
    private static final int WHITE = 0xffffff;

    private final Map<String, Integer> colours = new HashMap<>();

    Palette(Path file) throws IOException {
        ENTRY.matcher(Files.readString(file))
                .results()
                .forEach(entry -> colours.put(entry.group(1), Integer.parseInt(entry.group(2), 16)));
    }

    String apply(String text) {
        return text.indexOf('{') < 0 ? text : USE.matcher(text).replaceAll(this::resolve);
    }

    private String resolve(MatchResult use) {
        int percent = use.group(2) == null ? 0 : Integer.parseInt(use.group(2));
        int towards = percent < 0 ? colour("shade") : WHITE;
        int mixed = mix(colour(use.group(1)), towards, Math.abs(percent));
        return "#" + HexFormat.of().toHexDigits(mixed, 6);
    }

    private int colour(String name) {
        Integer colour = colours.get(name);
        if (colour == null) {
            throw new ContentException("the palette has no colour \"" + name + "\"");
        }
        return colour;
    }

    private static int mix(int from, int to, int percent) {
        int mixed = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            int start = (from >> shift) & 0xff;
            int end = (to >> shift) & 0xff;
            mixed |= (start + (end - start) * percent / 100) << shift;
        }
        return mixed;
    }
}
