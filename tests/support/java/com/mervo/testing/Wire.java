package com.mervo.testing;

import com.google.gson.JsonArray;
import com.google.gson.JsonElement;
import com.google.gson.JsonParser;
import com.mervo.core.net.request.RequestQueue;
import com.mervo.host.Host;
import com.mervo.host.Setting;
import com.mervo.server.http.Json;
import com.mervo.server.http.Message;
import com.mervo.server.http.Response;
import java.io.IOException;
import java.io.InterruptedIOException;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.function.Supplier;

/** The network between the device and the server: it records every exchange and spoils those that a test names. */
final class Wire {
    /** In the order of {@code support::Fault}, which describes them. */
    enum Fault { SLOW, HELD, REFUSED, ANSWER_LOST, ERROR, EMPTY, TRUNCATED, WRONG_TYPES }

    /** The status is 0 until the server has answered. */
    static final class Exchange {
        String method;
        String target;
        Map<String, String> headers;
        String body;
        int status;
        String answer;
    }

    private record Rule(String match, Fault fault, Response canned, int[] usesLeft) {}

    static final TestClock SERVER_CLOCK = new TestClock();

    private static final long SLOW_MILLIS = 300;
    private static final List<Rule> rules = new ArrayList<>();
    private static final List<Exchange> log = new ArrayList<>();
    private static final Set<Thread> held = new HashSet<>();

    private Wire() {}

    static synchronized void reset() {
        heal();
        log.clear();
        SERVER_CLOCK.offsetSeconds = 0;
    }

    static synchronized void fail(String match, int fault, int times) {
        rules.add(0, new Rule(match, Fault.values()[fault], null, new int[] {times}));
    }

    static synchronized void answer(String match, int status, String body, int times) {
        rules.add(0, new Rule(match, null, Response.text(status, body), new int[] {times}));
    }

    static synchronized void heal() {
        rules.clear();
        held.clear();
        Wire.class.notifyAll();
    }

    static synchronized JsonElement exchanges(String match) {
        return Json.of(log.stream().filter(exchange -> matches(match, exchange)).toList());
    }

    static synchronized void forget() {
        log.clear();
    }

    /** Requests and tasks under way on the Java side, less the requests of any client that are being held. */
    static int workUnderWay() {
        int work = workInFlight();
        synchronized (Wire.class) {
            return work - held.size();
        }
    }

    /** Requests and tasks under way on the Java side, held requests included. */
    static int workInFlight() {
        // A request and a task can each give rise to the other, between two readings.
        return Math.max(
                RequestQueue.pendingCount() + Host.busyWorkers(), RequestQueue.pendingCount() + Host.busyWorkers());
    }

    static synchronized int exchangeCount() {
        return log.size();
    }

    static void setClockOffset(long seconds) {
        SERVER_CLOCK.offsetSeconds = seconds;
    }

    /** A request of the test's own, to the REST server unless the target is a whole address. */
    static Exchange send(String method, String target, String authorization, String body) throws InterruptedException {
        var request =
                HttpRequest.newBuilder(URI.create(target.startsWith("/") ? Setting.REST_URL.get() + target : target))
                        .version(HttpClient.Version.HTTP_1_1)
                        .method(method, HttpRequest.BodyPublishers.ofString(body));
        if (!authorization.isEmpty()) {
            request.header("Authorization", authorization);
        }
        var exchange = new Exchange();
        try {
            HttpResponse<String> response = Client.HTTP.send(request.build(), HttpResponse.BodyHandlers.ofString());
            exchange.status = response.statusCode();
            exchange.answer = response.body();
            exchange.headers = Map.of("Date", response.headers().firstValue("Date").orElse(""), "Content-type",
                    response.headers().firstValue("Content-Type").orElse(""));
        } catch (IOException e) {
            exchange.answer = e.toString();
        }
        return exchange;
    }

    static Response intercept(Message message, Supplier<Response> service) throws IOException {
        if (!Host.isOnline()) {
            throw new IOException("The device is offline");
        }
        Exchange exchange = begin(message);
        Rule rule = takeRule(exchange);
        return record(exchange, rule == null ? service.get() : apply(rule, service));
    }

    private static Response apply(Rule rule, Supplier<Response> service) throws IOException {
        if (rule.canned != null) {
            return rule.canned;
        }
        return switch (rule.fault) {
            case SLOW, HELD -> {
                await(rule);
                yield service.get();
            }
            case REFUSED -> throw new IOException("Refused");
            case ANSWER_LOST -> throw new IOException("Lost an answer of status " + service.get().status());
            case ERROR -> Response.json(500, Json.object("error", "internal error"));
            case EMPTY -> truncate(service.get(), 0);
            case TRUNCATED -> truncate(service.get(), 0.5);
            case WRONG_TYPES -> {
                Response response = service.get();
                yield Response.json(response.status(), withWrongTypes(JsonParser.parseString(text(response.body()))));
            }
        };
    }

    private static void await(Rule rule) throws InterruptedIOException {
        try {
            if (rule.fault == Fault.SLOW) {
                Thread.sleep(SLOW_MILLIS);
            } else {
                awaitHealing(rule);
            }
        } catch (InterruptedException e) {
            throw new InterruptedIOException("The server is closing");
        }
    }

    private static synchronized void awaitHealing(Rule rule) throws InterruptedException {
        held.add(Thread.currentThread());
        try {
            while (rules.contains(rule)) {
                Wire.class.wait();
            }
        } finally {
            held.remove(Thread.currentThread());
        }
    }

    private static Response truncate(Response response, double share) {
        byte[] body = Arrays.copyOf(response.body(), (int) (response.body().length * share));
        return new Response(response.status(), response.contentType(), body);
    }

    /** Keeps the objects, so that a reader gets as far as the values; lists turn into objects, the rest into lists. */
    private static JsonElement withWrongTypes(JsonElement value) {
        if (value.isJsonObject()) {
            value.getAsJsonObject().entrySet().forEach(member -> member.setValue(withWrongTypes(member.getValue())));
            return value;
        }
        if (value.isJsonArray()) {
            return Json.object("0", 7);
        }
        var list = new JsonArray();
        list.add(value);
        return list;
    }

    private static synchronized Exchange begin(Message message) {
        var exchange = new Exchange();
        exchange.method = message.method();
        exchange.target = message.target();
        exchange.headers = message.headers();
        exchange.body = text(message.body());
        log.add(exchange);
        return exchange;
    }

    private static synchronized Response record(Exchange exchange, Response response) {
        exchange.status = response.status();
        exchange.answer = response.contentType().equals(Response.JSON) ? text(response.body()) :
                "";
                return response;
        }

        private static synchronized Rule takeRule(Exchange exchange) {
            for (Rule rule : rules) {
                if (rule.usesLeft[0] > 0 && matches(rule.match, exchange)) {
                    rule.usesLeft[0]--;
                    return rule;
                }
            }
            return null;
        }

        /** "PUT /storage" matches at the start; "/userblob" anywhere; "GET /" + blank is the time server's root. */
        private static boolean matches(String match, Exchange exchange) {
            return (exchange.method + " " + exchange.target + " ").contains(match);
        }

        private static String text(byte[] bytes) {
            return new String(bytes, StandardCharsets.UTF_8);
        }

        /** Made on first use: most tests send nothing themselves. */
        private static final class Client { static final HttpClient HTTP = HttpClient.newHttpClient(); }
    }
