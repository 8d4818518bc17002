package com.mervo.server.services;

import com.google.gson.JsonElement;
import com.google.gson.JsonParser;
import com.mervo.server.Access;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.Fields;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.util.List;

/** Keeps the most recent analytics events. */
public final class AnalyticsService implements Service {
    private static final int EVENTS_KEPT = 50_000;

    private final Database database;

    public AnalyticsService(Backend backend) {
        database = backend.database();
        database.update("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, qid TEXT, event TEXT)");
    }

    @Override
    public void addRoutes(Router router) {
        router.post("/track/logMulti", Access.PLAYER, this::logBatch);
    }

    /** Oldest first. */
    public List<JsonElement> events() {
        return database.list("SELECT event FROM events ORDER BY id", row -> JsonParser.parseString(row.getString(1)));
    }

    private Response logBatch(Request request) {
        List<Fields> events = request.body().objects("data");
        for (Fields event : events) {
            database.update("INSERT INTO events VALUES (NULL, ?, ?)", request.caller().qid(), event.json().toString());
        }
        database.update("DELETE FROM events WHERE id <= (SELECT MAX(id) FROM events) - ?", EVENTS_KEPT);
        return Response.ok(Json.object("logged", events.size()));
    }
}
