package com.mervo.server.services;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.util.Random;
import javax.imageio.ImageIO;

/** Draws profile pictures: a cartoon face that follows from the name. */
final class Portraits {
    private static final int SIZE = 100;
    private static final int[] BACKDROPS = {0x7FC8E8, 0xF6C85F, 0x9BD39B, 0xF2A1A1, 0xB9A5E2, 0x7ED6C8};
    private static final int[] SHIRTS = {0x2F5D8C, 0xC8553D, 0x3E8E6B, 0x6B4C9A, 0xF7F3E8};
    private static final int[] SKINS = {0xFBD9BC, 0xEDB98A, 0xD08B5B, 0xA96A43, 0x7D4E30};
    private static final int[] HAIR = {0x2C1B18, 0x5A3825, 0xA55728, 0xD6B370, 0x8D8D94};
    private static final Color INK = new Color(0x2B2233);

    static {
        System.setProperty("java.awt.headless", "true");
        ImageIO.setUseCache(false);
    }

    private Portraits() {}

    static byte[] drawPng(String name) {
        var image = new BufferedImage(SIZE, SIZE, BufferedImage.TYPE_INT_RGB);
        Graphics2D canvas = image.createGraphics();
        canvas.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        var looks = new Random(name.hashCode());
        drawBust(canvas, looks);
        drawFace(canvas, looks);
        canvas.dispose();

        var png = new ByteArrayOutputStream();
        try {
            ImageIO.write(image, "png", png);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
        return png.toByteArray();
    }

    private static void drawBust(Graphics2D canvas, Random looks) {
        Color hair = pick(HAIR, looks);
        int hairLength = looks.nextBoolean() ? 68 : 42;
        canvas.setColor(pick(BACKDROPS, looks));
        canvas.fillRect(0, 0, SIZE, SIZE);
        canvas.setColor(hair);
        canvas.fillRoundRect(22, 13, 56, hairLength, 50, 50);
        canvas.setColor(pick(SHIRTS, looks));
        canvas.fillOval(14, 76, 72, 56);
        canvas.setColor(pick(SKINS, looks));
        canvas.fillRoundRect(42, 64, 16, 20, 14, 14);
        canvas.fillOval(27, 21, 46, 52);
        canvas.setColor(hair);
        canvas.fillArc(26, 17, 48, 36, looks.nextInt(-12, 12), 180);
    }

    private static void drawFace(Graphics2D canvas, Random looks) {
        canvas.setColor(INK);
        canvas.setStroke(new BasicStroke(2, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        canvas.fillOval(38, 45, 5, 6);
        canvas.fillOval(57, 45, 5, 6);
        canvas.drawArc(41, 51, 18, 13, 205, 130);
        boolean wearsGlasses = looks.nextInt(3) == 0;
        if (wearsGlasses) {
            canvas.drawOval(33, 41, 14, 14);
            canvas.drawOval(52, 41, 14, 14);
            canvas.drawLine(47, 47, 52, 47);
        }
    }

    private static Color pick(int[] palette, Random looks) {
        return new Color(palette[looks.nextInt(palette.length)]);
    }
}
