package com.mervo.server;

import com.mervo.server.http.HttpError;
import com.mervo.server.http.Message;
import com.mervo.server.http.Response;
import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Optional;

/**
 * Finds the endpoint of a request and checks its credential. In a pattern, <code>{name}</code> stands for one
 * segment and a final <code>{name...}</code> for the rest; <code>{app}</code> must be this application's id.
 * The first matching route wins.
 */
public final class Router {
    /** Runs inside one transaction, one request at a time. */
    @FunctionalInterface
    public interface Endpoint {
        Response answer(Request request);
    }

    private record Route(String method, List<String> pattern, Access access, Endpoint endpoint) {}

    private static final String REST = "...}";

    private final List<Route> routes = new ArrayList<>();
    private final Gatekeeper gatekeeper;

    Router(Gatekeeper gatekeeper) {
        this.gatekeeper = gatekeeper;
    }

    public void get(String pattern, Access access, Endpoint endpoint) {
        add("GET", pattern, access, endpoint);
    }

    public void put(String pattern, Access access, Endpoint endpoint) {
        add("PUT", pattern, access, endpoint);
    }

    public void post(String pattern, Access access, Endpoint endpoint) {
        add("POST", pattern, access, endpoint);
    }

    public void delete(String pattern, Access access, Endpoint endpoint) {
        add("DELETE", pattern, access, endpoint);
    }

    Response dispatch(Message message) {
        // Splitting comes first, so that an encoded "/" stays inside its segment.
        List<String> segments = split(message.rawPath()).stream().map(Router::decodeSegment).toList();
        for (Route route : routes) {
            if (route.method.equals(message.method())) {
                Optional<Map<String, String>> parts = match(route.pattern, segments);
                if (parts.isPresent()) {
                    return call(route, message, parts.get());
                }
            }
        }
        throw HttpError.notFound();
    }

    private void add(String method, String pattern, Access access, Endpoint endpoint) {
        routes.add(new Route(method, split(pattern), access, endpoint));
    }

    private Response call(Route route, Message message, Map<String, String> parts) {
        Map<String, String> query = parseQuery(message.rawQuery());
        Account caller = gatekeeper.admit(route.access, message.header("Authorization"), query.get("access_token"));
        if (parts.containsKey("app")) {
            gatekeeper.checkAppId(parts.get("app"));
        }
        return route.endpoint.answer(new Request(message, parts, query, caller));
    }

    private static Optional<Map<String, String>> match(List<String> pattern, List<String> segments) {
        var parts = new HashMap<String, String>();
        for (int i = 0; i < Math.min(pattern.size(), segments.size()); i++) {
            String expected = pattern.get(i);
            if (expected.endsWith(REST)) {
                String rest = String.join("/", segments.subList(i, segments.size()));
                parts.put(expected.substring(1, expected.length() - REST.length()), rest);
                return Optional.of(parts);
            }
            if (expected.startsWith("{")) {
                parts.put(expected.substring(1, expected.length() - 1), segments.get(i));
            } else if (!expected.equals(segments.get(i))) {
                return Optional.empty();
            }
        }
        return pattern.size() == segments.size() ? Optional.of(parts) : Optional.empty();
    }

    private static Map<String, String> parseQuery(String query) {
        var parameters = new HashMap<String, String>();
        for (String parameter : query.split("&")) {
            String[] nameAndValue = parameter.split("=", 2);
            if (nameAndValue.length == 2) {
                parameters.put(decode(nameAndValue[0]), decode(nameAndValue[1]));
            }
        }
        return parameters;
    }

    private static List<String> split(String path) {
        return Arrays.asList(path.split("/", -1));
    }

    /** Only in a query does "+" stand for a blank. */
    private static String decodeSegment(String segment) {
        return decode(segment.replace("+", "%2B"));
    }

    private static String decode(String text) {
        try {
            return URLDecoder.decode(text, StandardCharsets.UTF_8);
        } catch (IllegalArgumentException e) {
            throw HttpError.badRequest("bad percent-encoding");
        }
    }
}
