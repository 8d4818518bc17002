package com.mervo.host;

import java.util.concurrent.CompletableFuture;
import java.util.concurrent.TimeUnit;

/** Turns Ctrl-C and SIGTERM into a request, and holds the process open until that has been honoured. */
final class ExitSignal implements AutoCloseable {
    /** After this long the game is taken to hang. */
    private static final long PATIENCE_SECONDS = 15;

    private final CompletableFuture<Void> raised = new CompletableFuture<>();
    private final CompletableFuture<Void> honoured = new CompletableFuture<>();

    ExitSignal() {
        Runtime.getRuntime().addShutdownHook(new Thread(() -> {
            raised.complete(null);
            honoured.completeOnTimeout(null, PATIENCE_SECONDS, TimeUnit.SECONDS).join();
        }));
    }

    boolean isRaised() {
        return raised.isDone();
    }

    void await() {
        raised.join();
    }

    @Override
    public void close() {
        honoured.complete(null);
    }
}
