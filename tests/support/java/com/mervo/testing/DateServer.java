package com.mervo.testing;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.net.InetAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;

/** A web server whose "Date" header is whatever a test likes, which the local time service's never is. */
final class DateServer {
    private DateServer() {}

    /** Gives the address, which is good for one request. */
    static String answerOnce(String date) throws IOException {
        var listener = new ServerSocket(0, 1, InetAddress.getByName("127.0.0.1"));
        var thread = new Thread(() -> answer(listener, date));
        thread.setDaemon(true);
        thread.start();
        return "http://127.0.0.1:" + listener.getLocalPort();
    }

    private static void answer(ServerSocket listener, String date) {
        String head = "HTTP/1.1 200 OK\r\nDate: " + date + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        try (listener; Socket client = listener.accept()) {
            client.getOutputStream().write(head.getBytes(StandardCharsets.US_ASCII));
            // Closing with the request unread would reset the connection.
            client.getInputStream().readAllBytes();
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
