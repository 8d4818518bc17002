package com.mervo.core.net.request;

import android.util.Log;
import com.mervo.core.net.request.BaseRequest.Answer;
import com.mervo.host.Host;
import com.mervo.host.ServerClient;
import com.mervo.host.Shutdown;
import java.net.URI;
import java.net.http.HttpRequest;
import java.net.http.HttpRequest.BodyPublishers;
import java.net.http.HttpResponse;
import java.time.Duration;
import java.util.HashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Locale;
import java.util.Set;
import java.util.concurrent.Executor;
import java.util.concurrent.TimeUnit;
import java.util.regex.Pattern;

/** Sends requests side by side, and completes each exactly once, whatever becomes of it. */
public final class RequestQueue {
    private static final String TAG = "RequestQueue";
    private static final Duration TIMEOUT = Duration.ofSeconds(30);
    /** Lets a last save reach a healthy server when the game closes. */
    private static final Duration GRACE = Duration.ofSeconds(1);
    private static final Pattern WORD_START = Pattern.compile("\\b[a-z]");

    private static volatile RequestQueue current;

    private final Set<BaseRequest> pending = new LinkedHashSet<>();
    private final Executor worker;
    private boolean closed;

    private RequestQueue() {
        // Shutdown runs these three in reverse: the queue drains, the worker ends, and the rest is given up.
        Host.onShutdown(Shutdown.Phase.STOP_THREADS, this::abandonPending);
        worker = Host.newWorker(TAG);
        Host.onShutdown(Shutdown.Phase.STOP_THREADS, this::drain);
    }

    public static void start() {
        current = new RequestQueue();
    }

    /** Once the host is stopping there are no workers left, and the request fails inside this call. */
    public static void add(BaseRequest request) {
        if (!current.enqueue(request)) {
            request.onComplete(Answer.none());
        }
    }

    /** How many requests still wait for their answer. */
    public static int pendingCount() {
        RequestQueue queue = current;
        synchronized (queue) {
            return queue.pending.size();
        }
    }

    private synchronized boolean enqueue(BaseRequest request) {
        if (closed) {
            return false;
        }
        if (pending.add(request)) {
            boolean online = Host.isOnline();
            worker.execute(online ? () -> send(request) : () -> complete(request, Answer.none()));
        }
        return true;
    }

    private void send(BaseRequest request) {
        try {
            var exchange = ServerClient.HTTP.sendAsync(toHttp(request), HttpResponse.BodyHandlers.ofByteArray());
            // A request's own time-out would not cover a body that never ends.
            exchange.copy()
                    .orTimeout(TIMEOUT.toMillis(), TimeUnit.MILLISECONDS)
                    .whenCompleteAsync((response, error) -> {
                        if (error == null) {
                            complete(request, toAnswer(response));
                        } else {
                            exchange.cancel(true);
                            fail(request, error.getCause() == null ? error : error.getCause());
                        }
                    }, worker);
        } catch (RuntimeException e) {
            fail(request, e);
        }
    }

    private void fail(BaseRequest request, Throwable reason) {
        // The JDK's messages quote addresses and header values, which may hold a token.
        Log.w(TAG, "A " + request.getType() + " got no answer (" + reason.getClass().getSimpleName() + ")");
        complete(request, Answer.none());
    }

    private void complete(BaseRequest request, Answer answer) {
        if (claim(request)) {
            request.onComplete(answer);
        }
    }

    private synchronized boolean claim(BaseRequest request) {
        notifyAll();
        return pending.remove(request);
    }

    private synchronized void drain() throws InterruptedException {
        long deadline = System.nanoTime() + GRACE.toNanos();
        for (long left = GRACE.toNanos(); left > 0 && !pending.isEmpty(); left = deadline - System.nanoTime()) {
            TimeUnit.NANOSECONDS.timedWait(this, left);
        }
    }

    private void abandonPending() {
        close().forEach(request -> complete(request, Answer.none()));
    }

    private synchronized List<BaseRequest> close() {
        closed = true;
        return List.copyOf(pending);
    }

    private static HttpRequest toHttp(BaseRequest request) {
        byte[] body = request.getBody();
        HttpRequest.Builder http = HttpRequest.newBuilder(URI.create(request.getUrl()));
        http.method(
                request.getType().name(), body == null ? BodyPublishers.noBody() : BodyPublishers.ofByteArray(body));
        request.getHeaders().forEach(http::header);
        return http.build();
    }

    private static Answer toAnswer(HttpResponse<byte[]> response) {
        var headers = new HashMap<String, String>();
        response.headers().map().forEach((name, values) -> headers.put(capitalize(name), String.join(", ", values)));
        return new Answer(response.statusCode(), response.body(), headers);
    }

    /** The JDK lower-cases header names, but the game looks for "Date". */
    private static String capitalize(String name) {
        return WORD_START.matcher(name).replaceAll(letter -> letter.group().toUpperCase(Locale.ROOT));
    }
}
