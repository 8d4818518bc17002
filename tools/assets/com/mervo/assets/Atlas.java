package com.mervo.assets;

import java.awt.image.BufferedImage;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import javax.imageio.ImageIO;

/** The frames of several sheets, packed on shelves into one picture. */
final class Atlas {
    private record Slot(Sheet.Frame frame, int x, int y) {}

    private static final int WIDTH = 1024;
    /** Each frame's edge is repeated this far, so that filtering never reads a neighbour. */
    private static final int MARGIN = 2;

    private final StringBuilder definitions = new StringBuilder();
    private final Map<String, Slot> slots = new TreeMap<>();
    private int height;

    Atlas(List<Sheet> sheets) {
        List<Sheet.Frame> frames = new ArrayList<>();
        for (Sheet sheet : sheets) {
            definitions.append(sheet.definitions());
            frames.addAll(sheet.frames());
        }
        frames.sort(Comparator.comparingInt(Sheet.Frame::height).reversed());
        pack(frames);
    }

    int width() {
        return WIDTH;
    }

    int height() {
        return height;
    }

    /** SVG elements that draw every frame in its place. */
    String markup() {
        StringBuilder markup = new StringBuilder(definitions);
        for (Slot slot : slots.values()) {
            markup.append("<g transform='translate(" + slot.x + " " + slot.y + ")'>")
                    .append(slot.frame.markup())
                    .append("</g>");
        }
        return markup.toString();
    }

    String propertyList() {
        StringBuilder list = new StringBuilder("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
        list.append("<plist version=\"1.0\"><dict><key>frames</key><dict>\n");
        slots.forEach((name, slot) -> {
            list.append("<key>" + name + "</key><dict>")
                    .append(entry("x", slot.x) + entry("y", slot.y))
                    .append(entry("width", slot.frame.width()) + entry("height", slot.frame.height()))
                    .append("</dict>\n");
        });
        return list.append("</dict></dict></plist>\n").toString();
    }

    /** The rendered {@link #markup}, with every frame's margin filled from its edge. */
    byte[] extrude(byte[] png) throws IOException {
        ImageIO.setUseCache(false);
        BufferedImage image = ImageIO.read(new ByteArrayInputStream(png));
        slots.values().forEach(slot -> extrude(image, slot));
        ByteArrayOutputStream out = new ByteArrayOutputStream();
        ImageIO.write(image, "png", out);
        return out.toByteArray();
    }

    private void pack(List<Sheet.Frame> tallestFirst) {
        int shelfTop = 0;
        int shelfUsed = 0;
        for (Sheet.Frame frame : tallestFirst) {
            int needed = frame.width() + 2 * MARGIN;
            if (needed > WIDTH) {
                throw new ContentException(frame.name() + " is too wide for an atlas");
            }
            if (shelfUsed + needed > WIDTH) {
                shelfTop = height;
                shelfUsed = 0;
            }
            Slot slot = new Slot(frame, shelfUsed + MARGIN, shelfTop + MARGIN);
            if (slots.put(frame.name(), slot) != null) {
                throw new ContentException("one atlas has two frames named " + frame.name());
            }
            shelfUsed += needed;
            height = Math.max(height, slot.y + frame.height() + MARGIN);
        }
    }

    private static void extrude(BufferedImage image, Slot slot) {
        int right = slot.x + slot.frame.width() - 1;
        int bottom = slot.y + slot.frame.height() - 1;
        for (int y = slot.y - MARGIN; y <= bottom + MARGIN; y++) {
            for (int x = slot.x - MARGIN; x <= right + MARGIN; x++) {
                int nearestX = Math.max(slot.x, Math.min(x, right));
                int nearestY = Math.max(slot.y, Math.min(y, bottom));
                if (nearestX != x || nearestY != y) {
                    image.setRGB(x, y, image.getRGB(nearestX, nearestY));
                }
            }
        }
    }

    private static String entry(String key, int value) {
        return "<key>" + key + "</key><integer>" + value + "</integer>";
    }
}
