package com.mervo.host;

/** The native 2D layer's side of the host. */
final class Stage {
    private Stage() {}

    /** Must come before any other call into the library. */
    static native void configure(
            String[] keys, String[] values, String resourceFolder, String writableFolder, String logFile);
}
