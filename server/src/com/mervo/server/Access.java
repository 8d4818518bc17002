package com.mervo.server;

/** The credential that an endpoint asks for. Without a valid one it answers 401, with another kind 403. */
public enum Access {
    /** None. */
    PUBLIC,
    /** "Authorization" is "token T" (an anonymous session) or "nat|1|APP|T" (a Facebook session). */
    PLAYER,
    /** "Authorization" is "as|APP|SECRET". */
    APP,
    /** A Facebook session's token is in the query, as "access_token". */
    GRAPH,
}
