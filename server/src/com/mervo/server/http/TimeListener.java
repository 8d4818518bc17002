package com.mervo.server.http;

import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.net.InetSocketAddress;
import java.net.ServerSocket;
import java.net.Socket;
import java.nio.charset.StandardCharsets;
import java.time.Clock;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.HashMap;
import java.util.Locale;
import java.util.concurrent.Executor;

/**
 * The public web server whose "Date" header tells the game the time. It speaks HTTP by itself because the JDK's
 * server always writes the system's time there, whatever clock the services run on.
 */
public final class TimeListener implements AutoCloseable {
    private static final DateTimeFormatter HTTP_DATE =
            DateTimeFormatter.ofPattern("EEE, dd MMM yyyy HH:mm:ss 'GMT'", Locale.US).withZone(ZoneOffset.UTC);
    private static final int READ_TIMEOUT_MILLIS = 5000;

    private final ServerSocket socket = new ServerSocket();
    private final Executor workers;
    private final Interceptor interceptor;
    private final Clock clock;

    public TimeListener(InetSocketAddress address, Executor workers, Interceptor interceptor, Clock clock)
            throws IOException {
        this.workers = workers;
        this.interceptor = interceptor;
        this.clock = clock;
        socket.bind(address);
        workers.execute(this::acceptOne);
    }

    public int port() {
        return socket.getLocalPort();
    }

    @Override
    public void close() throws IOException {
        socket.close();
    }

    private void acceptOne() {
        try (Socket client = acceptAndHandOver()) {
            client.setSoTimeout(READ_TIMEOUT_MILLIS);
            write(client, interceptor.intercept(read(client), Response::done));
        } catch (IOException e) {
            // The client has gone or the server is closing: there is nobody to tell.
        }
    }

    private Socket acceptAndHandOver() throws IOException {
        Socket client = socket.accept();
        workers.execute(this::acceptOne);
        return client;
    }

    private static Message read(Socket client) throws IOException {
        var lines = new BufferedReader(new InputStreamReader(client.getInputStream(), StandardCharsets.ISO_8859_1));
        String[] requestLine = String.valueOf(lines.readLine()).split(" ");
        if (requestLine.length < 2) {
            throw new IOException("Not an HTTP request");
        }
        var headers = new HashMap<String, String>();
        for (String line = lines.readLine(); line != null && line.contains(":"); line = lines.readLine()) {
            String[] nameAndValue = line.split(":", 2);
            headers.put(nameAndValue[0], nameAndValue[1].strip());
        }
        return new Message(requestLine[0], requestLine[1], headers, new byte[0]);
    }

    private void write(Socket client, Response response) throws IOException {
        String head = String.join("\r\n", "HTTP/1.1 " + response.status() + " ",
                "Date: " + HTTP_DATE.format(clock.instant()), "Content-Length: 0", "Connection: close", "", "");
        client.getOutputStream().write(head.getBytes(StandardCharsets.ISO_8859_1));
    }
}
