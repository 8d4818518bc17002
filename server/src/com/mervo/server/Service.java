package com.mervo.server;

/** One area of the web services. It creates its tables when constructed; {@link Server} lists all of them. */
public interface Service {
    void addRoutes(Router router);
}
