package com.mervo.server.http;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.InetSocketAddress;
import java.util.HashMap;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.Executor;
import java.util.function.Function;

/** Carries requests from a socket to the services and their answers back. */
public final class WebListener implements AutoCloseable {
    private static final int MAX_BODY_BYTES = 4 << 20;
    private static final int NO_BODY = -1;

    static {
        // Otherwise an answer's body waits for the client to acknowledge its headers, about 40 ms.
        System.setProperty("sun.net.httpserver.nodelay", "true");
    }

    private final HttpServer server;
    private final Interceptor interceptor;
    private final Function<Message, Response> services;

    public WebListener(InetSocketAddress address, Executor workers, Interceptor interceptor,
            Function<Message, Response> services) throws IOException {
        this.interceptor = interceptor;
        this.services = services;
        server = HttpServer.create(address, 0);
        server.createContext("/", this::serve);
        server.setExecutor(workers);
        // The JDK's accepting thread inherits from its starter whether it keeps the process alive.
        CompletableFuture.runAsync(server::start, workers).join();
    }

    public int port() {
        return server.getAddress().getPort();
    }

    @Override
    public void close() {
        server.stop(0);
    }

    private void serve(HttpExchange exchange) throws IOException {
        try (exchange) {
            Message message = read(exchange);
            write(exchange, interceptor.intercept(message, () -> answer(message)));
        }
    }

    private Response answer(Message message) {
        if (message.body().length > MAX_BODY_BYTES) {
            return HttpError.badRequest("the body is too large").toResponse();
        }
        return services.apply(message);
    }

    private static Message read(HttpExchange exchange) throws IOException {
        var headers = new HashMap<String, String>();
        exchange.getRequestHeaders().forEach((name, values) -> headers.put(name, String.join(", ", values)));
        InputStream input = exchange.getRequestBody();
        byte[] body = input.readNBytes(MAX_BODY_BYTES + 1);
        // A client that is still sending would see a broken connection instead of the refusal.
        input.transferTo(OutputStream.nullOutputStream());
        return new Message(exchange.getRequestMethod(), exchange.getRequestURI().toString(), headers, body);
    }

    private static void write(HttpExchange exchange, Response response) throws IOException {
        byte[] body = response.body();
        exchange.getResponseHeaders().set("Content-Type", response.contentType());
        exchange.sendResponseHeaders(response.status(), body.length == 0 ? NO_BODY : body.length);
        exchange.getResponseBody().write(body);
    }
}
