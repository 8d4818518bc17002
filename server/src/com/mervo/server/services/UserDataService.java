package com.mervo.server.services;

import com.mervo.server.Access;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.time.Clock;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.Locale;
import java.util.Optional;

/** Remembers when each account first ran the game. */
public final class UserDataService implements Service {
    private static final DateTimeFormatter INSTALL_DATE =
            DateTimeFormatter.ofPattern("yyyy-MM-dd'T'HH:mm:ssxxx", Locale.ROOT).withZone(ZoneOffset.UTC);
    private static final String ANY_NETWORK = "-2";
    private static final String ANY_CLIENT = "-1";

    private final Database database;
    private final Clock clock;

    public UserDataService(Backend backend) {
        database = backend.database();
        clock = backend.clock();
        database.update("CREATE TABLE IF NOT EXISTS installs (qid TEXT PRIMARY KEY, date TEXT)");
    }

    @Override
    public void addRoutes(Router router) {
        router.post("/userdata/getInstall", Access.PLAYER, this::getInstall);
        router.post("/userdata/setInstall", Access.PLAYER, this::setInstall);
    }

    private Response getInstall(Request request) {
        Optional<String> date = database.text("SELECT date FROM installs WHERE qid = ?", ownQid(request));
        return Response.ok(date.isPresent() ? Json.nest(date.get(), ANY_NETWORK, ANY_CLIENT) : false);
    }

    private Response setInstall(Request request) {
        database.update(
                "INSERT OR IGNORE INTO installs VALUES (?, ?)", ownQid(request), INSTALL_DATE.format(clock.instant()));
        return Response.ok(true);
    }

    private static String ownQid(Request request) {
        String qid = request.body().text("qid");
        request.permitIf(qid.equals(request.caller().qid()));
        return qid;
    }
}
