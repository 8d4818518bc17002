package com.mervo.server;

import com.mervo.server.http.HttpError;
import com.mervo.server.http.Interceptor;
import com.mervo.server.http.Json;
import com.mervo.server.http.Message;
import com.mervo.server.http.Response;
import com.mervo.server.http.TimeListener;
import com.mervo.server.http.WebListener;
import com.mervo.server.services.*;
import java.io.IOException;
import java.net.BindException;
import java.net.InetSocketAddress;
import java.nio.file.Path;
import java.time.Clock;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.function.BiConsumer;
import java.util.function.BooleanSupplier;

/** The game's web services, on the loopback interface, with their state in one folder. */
public final class Server implements AutoCloseable {
    /**
     * @param port the preferred port; any free one is taken when it is 0 or in use, and so for {@code timePort}
     * @param friendsAnswer whether the friends who live on the server answer what the player asks of them, asked
     *     again at each request
     * @param errorLog hears of requests that failed inside the server
     */
    public record Config(Path folder, Credentials credentials, int port, int timePort, Clock clock,
            BooleanSupplier friendsAnswer, Interceptor interceptor, BiConsumer<String, Throwable> errorLog) {}

    @FunctionalInterface
    private interface Binder<T> {
        T bind(InetSocketAddress address) throws IOException;
    }

    private static final String LOOPBACK = "127.0.0.1";

    private final List<Service> services = new ArrayList<>();
    private final ExecutorService workers = Executors.newCachedThreadPool(Server::newDaemon);
    private final BiConsumer<String, Throwable> errorLog;
    private final Backend backend;
    private final Router router;
    private final WebListener web;
    private final TimeListener time;

    public Server(Config config) throws IOException {
        errorLog = config.errorLog;
        backend = Backend.open(config.folder, config.credentials, config.clock);
        router = new Router(new Gatekeeper(config.credentials, backend.accounts()));
        addServices(config);
        FirstFriends.moveIn(backend, service(LeaderboardService.class));
        web = listen(config.port, address -> new WebListener(address, workers, config.interceptor, this::answer));
        time = listen(config.timePort, address -> new TimeListener(address, workers, config.interceptor, config.clock));
    }

    public int port() {
        return web.port();
    }

    public int timePort() {
        return time.port();
    }

    public Backend backend() {
        return backend;
    }

    /** The running service of that class, for an administrator's changes. */
    public <T extends Service> T service(Class<T> type) {
        return services.stream().filter(type::isInstance).map(type::cast).findFirst().orElseThrow();
    }

    @Override
    public void close() throws IOException {
        web.close();
        time.close();
        workers.shutdownNow();
        backend.database().close();
    }

    private void addServices(Config config) {
        add(new AnalyticsService(backend));
        add(new ExperimentService(backend));
        add(new GraphService(backend));
        add(new IdentityService(backend));
        add(new LeaderboardService(backend));
        add(new LocationService());
        add(new PatchService(backend));
        add(new StorageService(backend));
        add(new UserDataService(backend));
        add(new SocialService(backend, config.friendsAnswer));
        add(new EconomyService(backend));
        add(new PushService(backend));
    }

    private void add(Service service) {
        services.add(service);
        service.addRoutes(router);
    }

    private Response answer(Message message) {
        try {
            return backend.database().inTransaction(() -> router.dispatch(message));
        } catch (HttpError e) {
            return e.toResponse();
        } catch (StackOverflowError e) {
            return HttpError.badRequest("the body is nested too deeply").toResponse();
        } catch (RuntimeException e) {
            if (!workers.isShutdown()) {
                // The query stays out of the log: it may hold a token.
                errorLog.accept(message.method() + " " + message.rawPath() + " failed", e);
            }
            return Response.json(500, Json.object("error", "internal error"));
        }
    }

    private static <T> T listen(int preferredPort, Binder<T> binder) throws IOException {
        try {
            return binder.bind(new InetSocketAddress(LOOPBACK, preferredPort));
        } catch (BindException e) {
            return binder.bind(new InetSocketAddress(LOOPBACK, 0));
        }
    }

    private static Thread newDaemon(Runnable work) {
        var thread = new Thread(work, "server");
        thread.setDaemon(true);
        return thread;
    }
}
