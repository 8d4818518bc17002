package com.mervo.sdk.economy;

import java.util.concurrent.Future;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** Decides when the background sync runs: on a timer, and soon after each change. */
final class SyncSchedule {
    private static final double DEFAULT_INTERVAL_SECONDS = 60;
    private static final double MILLIS_PER_SECOND = 1000;

    private final ScheduledExecutorService worker;
    private final Runnable sync;
    private Future<?> timer;
    private boolean enabled = true;
    private boolean waiting;
    private long sendDelayMillis;

    SyncSchedule(ScheduledExecutorService worker, Runnable sync) {
        this.worker = worker;
        this.sync = sync;
    }

    /** A negative delay, or an interval that is not above 0, leaves the default. */
    synchronized void startTimer(double delaySeconds, double intervalSeconds) {
        stopTimer();
        long interval = millis(intervalSeconds > 0 ? intervalSeconds : DEFAULT_INTERVAL_SECONDS);
        long delay = delaySeconds >= 0 ? millis(delaySeconds) : interval;
        timer = worker.scheduleWithFixedDelay(this::syncSoon, delay, interval, TimeUnit.MILLISECONDS);
    }

    synchronized void stopTimer() {
        if (timer != null) {
            timer.cancel(false);
        }
    }

    synchronized void setEnabled(boolean enabled) {
        this.enabled = enabled;
    }

    synchronized void setSendDelay(long millis) {
        sendDelayMillis = millis;
    }

    /** Changes that come close together share one sync. */
    synchronized void syncSoon() {
        if (enabled && !waiting) {
            waiting = true;
            worker.schedule(this::run, sendDelayMillis, TimeUnit.MILLISECONDS);
        }
    }

    private void run() {
        synchronized (this) {
            waiting = false;
        }
        sync.run();
    }

    private static long millis(double seconds) {
        return (long) Math.ceil(seconds * MILLIS_PER_SECOND);
    }
}
