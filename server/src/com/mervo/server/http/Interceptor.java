package com.mervo.server.http;

import java.io.IOException;
import java.util.function.Supplier;

/** Stands between the network and the services, where it can watch, delay or spoil any exchange. */
@FunctionalInterface
public interface Interceptor {
    Interceptor NONE = (message, service) -> service.get();

    /** @throws IOException to drop the connection without an answer */
    Response intercept(Message message, Supplier<Response> service) throws IOException;
}
