package com.mervo.host;

/** The native 2D layer, as the host drives it. Game thread only. */
public final class Stage {
    private Stage() {}

    /** Must come before any other call into the library. */
    static native void configure(
            String[] keys, String[] values, String resourceFolder, String writableFolder, String logFile);

    /** From here on the library calls Java no more. */
    static native void release();

    /** False, after a log line that says why, when there is no display or no OpenGL. A headless window is silent. */
    public static native boolean openWindow(String title, int width, int height, boolean headless);

    public static native void closeWindow();

    /** Hands input to the game, and the window's other events to the application class. */
    public static native void pollEvents();

    public static native void setQuarterTurns(int quarterTurns);

    public static native void setKeepScreenOn(boolean keepOn);

    /** Creates the game, replays a start and a resume that came before, and launches it. */
    public static native boolean surfaceCreated(int width, int height);

    public static native void start();

    public static native void resume();

    public static native void pause();

    public static native void stop();

    /** Ends the game's states, pools and registries, and its downloads and sound. */
    public static native void destroyGame();

    /** Advances the game by the time that has passed, and shows it. */
    public static native void runFrame();

    /** Runs what has been posted to the game thread, without letting time pass. */
    public static native void runPostedFunctions();

    /** The seconds that the game wants between two frames. */
    public static native double frameInterval();

    public static native boolean saveScreenshot(String pngFile);
}
