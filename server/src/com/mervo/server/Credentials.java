package com.mervo.server;

/** What the application and the server both know. */
public record Credentials(String appId, String appSecret, String economyKey) {
    /** The "Authorization" value with which the application speaks for itself. */
    public String appAuthorization() {
        return "as|" + appId + "|" + appSecret;
    }

    /** Leaves the secrets out, should this ever reach a log. */
    @Override
    public String toString() {
        return "Credentials of " + appId;
    }
}
