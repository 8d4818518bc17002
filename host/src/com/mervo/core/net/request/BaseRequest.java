package com.mervo.core.net.request;

import java.nio.charset.StandardCharsets;
import java.util.HashMap;

/** An HTTP request; a subclass says where its answer goes. */
public abstract class BaseRequest extends Headers {
    public enum Type { GET, PUT, POST, DELETE }

    /** The status is 0 when no answer arrived. */
    public record Answer(int status, byte[] body, HashMap<String, String> headers) {
        static Answer none() {
            return new Answer(0, new byte[0], new HashMap<>());
        }
    }

    private final Type type;
    private final String url;
    private byte[] body;

    protected BaseRequest(Type type, String url) {
        this.type = type;
        this.url = url;
    }

    public Type getType() {
        return type;
    }

    public String getUrl() {
        return url;
    }

    public synchronized void setBody(String text) {
        body = text.getBytes(StandardCharsets.UTF_8);
    }

    /** Null when there is none. */
    public synchronized byte[] getBody() {
        return body;
    }

    /** Called once for each time that the request was queued, with no lock held. */
    protected abstract void onComplete(Answer answer);
}
