package com.mervo.host;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.google.gson.JsonParser;
import java.io.IOException;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.time.Duration;

/** JSON calls to the REST server with one credential. Calls block: make them on a {@link Host#newWorker worker}. */
public final class ServerClient {
    /** No usable answer came. The message is safe to log. */
    public static final class Failure extends Exception {
        private static final long serialVersionUID = 1;

        private final int status;

        Failure(int status, String message) {
            super(message);
            this.status = status;
        }

        /** The HTTP status, or 0 when the server was not reached. */
        public int status() {
            return status;
        }
    }

    private static final Duration TIMEOUT = Duration.ofSeconds(15);

    /** Shared by all of the host, because each one has threads and connections of its own. */
    public static final HttpClient HTTP = HttpClient.newBuilder().version(HttpClient.Version.HTTP_1_1).build();

    private final String authorization;

    private ServerClient(String authorization) {
        this.authorization = authorization;
    }

    public static ServerClient asApp() {
        return new ServerClient(Host.credentials().appAuthorization());
    }

    public static ServerClient asAnonymous(String token) {
        return new ServerClient("token " + token);
    }

    public static ServerClient asFacebookUser(String token) {
        return new ServerClient("nat|1|" + Setting.APP_ID.get() + "|" + token);
    }

    /** {@code path} must be encoded already. */
    public JsonObject get(String path) throws Failure {
        return send("GET", path, "");
    }

    public JsonObject post(String path, JsonElement body) throws Failure {
        return send("POST", path, body.toString());
    }

    private JsonObject send(String method, String path, String body) throws Failure {
        if (!Host.isOnline()) {
            throw new Failure(0, "The device is offline");
        }
        HttpResponse<String> response = exchange(method, path, body);
        int status = response.statusCode();
        if (status / 100 != 2) {
            throw new Failure(status, "The server answered " + status);
        }
        try {
            return JsonParser.parseString(response.body()).getAsJsonObject();
        } catch (JsonParseException | IllegalStateException e) {
            throw new Failure(status, "The server's answer is not a JSON object");
        }
    }

    private HttpResponse<String> exchange(String method, String path, String body) throws Failure {
        try {
            HttpRequest request = HttpRequest.newBuilder(URI.create(Setting.REST_URL.get() + path))
                                          .timeout(TIMEOUT)
                                          .header("Authorization", authorization)
                                          .header("Content-type", "application/json")
                                          .method(method, HttpRequest.BodyPublishers.ofString(body))
                                          .build();
            return HTTP.send(request, HttpResponse.BodyHandlers.ofString());
        } catch (IOException | IllegalArgumentException e) {
            // The JDK's messages quote addresses and header values.
            throw new Failure(0, "The server cannot be reached (" + e.getClass().getSimpleName() + ")");
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
            throw new Failure(0, "The host is shutting down");
        }
    }
}
