package com.mervo.host;

import com.mervo.brevark.BrevarkApplication;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.locks.LockSupport;
import java.util.function.BooleanSupplier;

/** The game thread's loop: frames at the game's rate while it is on screen, and next to nothing while it is not. */
final class GameLoop {
    private static final long BACKGROUND_NAP_NANOS = TimeUnit.MILLISECONDS.toNanos(100);
    private static final double NANOS_PER_SECOND = 1e9;

    private long nextFrame = System.nanoTime();

    /** Runs until the window is closed, {@code interrupted} says so, or {@code frameLimit} frames have been shown. */
    void run(long frameLimit, BooleanSupplier interrupted) {
        long frames = 0;
        while (frames < frameLimit && !BrevarkApplication.isCloseRequested() && !interrupted.getAsBoolean()) {
            Stage.pollEvents();
            if (BrevarkApplication.isInBackground()) {
                BrevarkApplication.finishPostedWork();
                LockSupport.parkNanos(BACKGROUND_NAP_NANOS);
            } else {
                Host.runPostedWork();
                Stage.runFrame();
                frames++;
                awaitNextFrame();
            }
        }
    }

    /** Keeps to a fixed beat, so that oversleeping does not add up, but never hurries to make up for a late frame. */
    private void awaitNextFrame() {
        long now = System.nanoTime();
        nextFrame += (long) (Stage.frameInterval() * NANOS_PER_SECOND);
        if (nextFrame - now < 0) {
            nextFrame = now;
        }
        LockSupport.parkNanos(nextFrame - now);
    }
}
