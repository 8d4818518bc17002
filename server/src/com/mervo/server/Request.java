package com.mervo.server;

import com.mervo.server.http.Fields;
import com.mervo.server.http.HttpError;
import com.mervo.server.http.Message;
import java.util.Map;

/** A request that has found its endpoint and shown the credential that the endpoint asks for. */
public final class Request {
    private final Message message;
    private final Map<String, String> pathParts;
    private final Map<String, String> query;
    private final Account caller;

    Request(Message message, Map<String, String> pathParts, Map<String, String> query, Account caller) {
        this.message = message;
        this.pathParts = pathParts;
        this.query = query;
        this.caller = caller;
    }

    /** The decoded text that stood for <code>{name}</code> in the route's pattern. */
    public String path(String name) {
        return pathParts.get(name);
    }

    /** A decoded query parameter; empty when left out. */
    public String query(String name) {
        return query.getOrDefault(name, "");
    }

    /** A query parameter that caps a list; without it there is no cap. */
    public long limit(String name) {
        if (!query(name).matches("\\d{0,9}")) {
            throw HttpError.badRequest(name + " must be a count");
        }
        return query(name).isEmpty() ? Long.MAX_VALUE : Long.parseLong(query(name));
    }

    public String header(String name) {
        return message.header(name);
    }

    /** The JSON body; no body reads as an object without members. */
    public Fields body() {
        return Fields.parse(message.body());
    }

    /** Whose session this is, on {@link Access#PLAYER} and {@link Access#GRAPH} routes. */
    public Account caller() {
        return caller;
    }

    /** Answers 403 unless the caller is {@code allowed}. */
    public void permitIf(boolean allowed) {
        if (!allowed) {
            throw HttpError.forbidden();
        }
    }
}
