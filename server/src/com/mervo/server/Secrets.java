package com.mervo.server;

import java.nio.charset.StandardCharsets;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.security.SecureRandom;
import java.util.HexFormat;

/** Makes, hashes and compares texts that nobody should be able to guess. */
public final class Secrets {
    private static final SecureRandom RANDOM = new SecureRandom();
    private static final String DIGITS = "0123456789";
    private static final String LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

    private Secrets() {}

    /** Never starts with 0, so it survives being read as a number. */
    public static String digits(int count) {
        return pick(DIGITS.substring(1), 1) + pick(DIGITS, count - 1);
    }

    public static String hex(int count) {
        return pick(DIGITS + "abcdef", count);
    }

    public static String lettersAndDigits(int count) {
        return pick(DIGITS + LETTERS, count);
    }

    /** Takes the same time wherever the texts differ. */
    public static boolean same(String a, String b) {
        return MessageDigest.isEqual(utf8(a), utf8(b));
    }

    public static String sha256(String text) {
        return sha256(utf8(text));
    }

    public static String sha256(byte[] bytes) {
        try {
            return HexFormat.of().formatHex(MessageDigest.getInstance("SHA-256").digest(bytes));
        } catch (NoSuchAlgorithmException e) {
            throw new IllegalStateException("Every Java runtime has SHA-256", e);
        }
    }

    private static String pick(String alphabet, int count) {
        var text = new StringBuilder(count);
        RANDOM.ints(count, 0, alphabet.length()).forEach(i -> text.append(alphabet.charAt(i)));
        return text.toString();
    }

    private static byte[] utf8(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }
}
