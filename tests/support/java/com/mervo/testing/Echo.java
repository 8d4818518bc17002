package com.mervo.testing;

/** Shows native code what its calls look like from Java. */
public final class Echo {
    private Echo() {}

    static String describe(String text, boolean flag, int number, long wide, double real) {
        return text.codePointCount(0, text.length()) + " " + text + " " + flag + " " + number + " " + wide + " " + real;
    }

    static String nothing() {
        return null;
    }

    static boolean isOnDaemonThread() {
        return Thread.currentThread().isDaemon();
    }

    static int threadCount() {
        return Thread.getAllStackTraces().size();
    }
}
