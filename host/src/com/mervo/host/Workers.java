package com.mervo.host;

import android.util.Log;
import java.util.Set;
import java.util.concurrent.ConcurrentHashMap;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.Future;
import java.util.concurrent.RunnableScheduledFuture;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.ThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/** Daemon threads that log what their tasks throw, and quietly drop work that is handed to them once closed. */
final class Workers extends ScheduledThreadPoolExecutor implements AutoCloseable {
    /** Long enough for a last save to reach a healthy server, short enough not to feel like a hang. */
    private static final long GRACE_MILLIS = 1000;

    private final String name;
    private final Set<Runnable> unfinished = ConcurrentHashMap.newKeySet();

    Workers(String name, int threads) {
        super(threads, work -> newDaemon(name, work), new ThreadPoolExecutor.DiscardPolicy());
        this.name = name;
        setExecuteExistingDelayedTasksAfterShutdownPolicy(false);
    }

    @Override
    public void close() {
        shutdown();
        if (!endsInTime()) {
            shutdownNow();
            if (!endsInTime()) {
                Log.w(name, "A task is still running at shutdown");
            }
        }
    }

    @Override
    protected <V> RunnableScheduledFuture<V> decorateTask(Runnable work, RunnableScheduledFuture<V> task) {
        if (!task.isPeriodic() && task.getDelay(TimeUnit.NANOSECONDS) <= 0) {
            unfinished.add(task);
        }
        return task;
    }

    @Override
    protected void afterExecute(Runnable task, Throwable unused) {
        unfinished.remove(task);
        if (task instanceof Future<?> future && future.isDone() && !future.isCancelled()) {
            try {
                future.get();
            } catch (ExecutionException e) {
                Log.e(name, "A task failed", e.getCause());
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
            }
        }
    }

    int busyThreads() {
        return Math.max(getActiveCount(), Math.min(unfinished.size(), getCorePoolSize()));
    }

    private boolean endsInTime() {
        try {
            return awaitTermination(GRACE_MILLIS, TimeUnit.MILLISECONDS);
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            return false;
        }
    }

    private static Thread newDaemon(String name, Runnable work) {
        var thread = new Thread(work, name);
        thread.setDaemon(true);
        return thread;
    }
}
