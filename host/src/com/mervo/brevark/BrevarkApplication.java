package com.mervo.brevark;

import com.mervo.brevark.jni.managers.OrientationManager;
import com.mervo.host.Host;
import com.mervo.host.Shutdown;
import com.mervo.host.Stage;

/**
 * The game as an application on the device. It turns what happens to the window into a phone's life cycle: losing the
 * focus is pause, minimising is stop. Game thread only, except where noted.
 */
public final class BrevarkApplication {
    /** The device's screen, in pixels. */
    public record Screen(int width, int height, boolean headless) {}

    public static final String TITLE = "Lexiroam";

    /** A save is posted by a handler that may itself have been posted, by an answer that Java had posted. */
    private static final int POSTING_DEPTH = 4;

    /** Null while no game runs. */
    private static volatile BrevarkApplication current;

    private boolean focused = true;
    private boolean minimized;
    private boolean started;
    private volatile boolean closeRequested;

    private BrevarkApplication() {}

    /** Opens the window and launches the game, which then lasts until the host stops. False when it cannot run. */
    public static boolean launch(Screen screen) {
        if (!Stage.openWindow(TITLE, screen.width, screen.height, screen.headless)) {
            return false;
        }
        current = new BrevarkApplication();
        OrientationManager.setListener(BrevarkApplication::onDeviceFollowed);
        Host.onShutdown(Shutdown.Phase.SUSPEND_GAME, () -> onMinimizedChanged(true));
        Host.onShutdown(Shutdown.Phase.DESTROY_GAME, BrevarkApplication::destroy);

        // As on a phone, start and resume come before the surface.
        current.followWindow();
        return Stage.surfaceCreated(screen.width, screen.height);
    }

    public static boolean isInBackground() {
        return !current.started;
    }

    public static boolean isCloseRequested() {
        return current.closeRequested;
    }

    /** Does what is waiting on both sides of the bridge, such as saving, while no frames run. */
    public static void finishPostedWork() {
        for (int round = 0; round < POSTING_DEPTH; round++) {
            Host.runPostedWork();
            Stage.runPostedFunctions();
        }
    }

    /** Called by the game, from any thread. */
    public static void toggleKeepScreenOn(boolean keepOn) {
        whileRunning(() -> Stage.setKeepScreenOn(keepOn));
    }

    /**
     * Called by the game, from any thread, where a phone would go to its home screen. A desktop has none to go back to,
     * and a minimised window would only hide a game that the player meant to leave, so the game ends as it does when
     * its window is closed: it goes into the background and saves on its way out.
     */
    public static void backgroundApplication() {
        onCloseRequested();
    }

    /** From any thread. */
    public static void onCloseRequested() {
        BrevarkApplication running = current;
        if (running != null) {
            running.closeRequested = true;
        }
    }

    public static void onFocusChanged(boolean focused) {
        current.focused = focused;
        current.followWindow();
    }

    public static void onMinimizedChanged(boolean minimized) {
        current.minimized = minimized;
        current.followWindow();
    }

    /**
     * The player turns the device this many quarter turns from upright. Only a screen that follows the device turns
     * with it; any other is held upright, and so is the window.
     */
    public static void onTurnRequested(int quarterTurns) {
        if (OrientationManager.isEnabled()) {
            turnTo(quarterTurns);
        }
    }

    /**
     * The game starts or stops following the device, as the orientation manager tells its listener. Once it stops, the
     * window stands upright again with the screen that comes next. A pause is no stop: the game stops listening until
     * it resumes, and finds the turn as it was.
     */
    private static void onDeviceFollowed(boolean followed) {
        if (!followed && current != null && Host.isActive()) {
            turnTo(0);
        }
    }

    private static void turnTo(int quarterTurns) {
        Stage.setQuarterTurns(quarterTurns);
        OrientationManager.setRotation(quarterTurns);
    }

    /** Windows report focus and minimising in any order; the game always hears start, resume, pause, stop. */
    private void followWindow() {
        boolean active = focused && !minimized;
        if (!minimized && !started) {
            started = true;
            Stage.start();
        }
        if (active && !Host.isActive()) {
            Host.setActive(true);
            Stage.resume();
            // The game may have stopped following the device while it was paused.
            onDeviceFollowed(OrientationManager.isEnabled());
        } else if (!active && Host.isActive()) {
            Host.setActive(false);
            Stage.pause();
        }
        if (minimized && started) {
            started = false;
            Stage.stop();
            finishPostedWork();
        }
    }

    private static void whileRunning(Runnable work) {
        Host.betweenFrames(() -> {
            if (current != null) {
                work.run();
            }
        });
    }

    private static void destroy() {
        // The last save's answer carries the token that the next start needs.
        finishPostedWork();
        Stage.destroyGame();
        Stage.closeWindow();
        OrientationManager.setListener(null);
        current = null;
    }
}
