package com.mervo.server.services;

import com.google.gson.JsonElement;
import com.google.gson.JsonParser;
import com.mervo.server.Access;
import com.mervo.server.Account;
import com.mervo.server.Accounts;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.Fields;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.util.HashSet;
import java.util.List;

/**
 * Carries push messages between players. A device registers its token and then polls with it. A message reaches the
 * devices of a recipient who has subscribed to its type; a recipient is named by Qid or by player id.
 */
public final class PushService implements Service {
    /** A device that stays away keeps only its latest messages. */
    private static final int MAILBOX_SIZE = 50;

    private final Accounts accounts;
    private final Database database;

    public PushService(Backend backend) {
        accounts = backend.accounts();
        database = backend.database();
        database.update("CREATE TABLE IF NOT EXISTS push_devices (token TEXT PRIMARY KEY, qid TEXT)");
        database.update("CREATE TABLE IF NOT EXISTS push_subscriptions (qid TEXT, event_id INTEGER, "
                + "PRIMARY KEY (qid, event_id))");
        database.update("CREATE TABLE IF NOT EXISTS push_messages (id INTEGER PRIMARY KEY, token TEXT, message TEXT)");
    }

    @Override
    public void addRoutes(Router router) {
        router.post("/push/register", Access.PLAYER, this::register);
        router.post("/push/subscribe", Access.PLAYER, this::subscribe);
        router.post("/push/send", Access.PLAYER, this::send);
        router.post("/push/poll", Access.PLAYER, this::poll);
    }

    /** A device belongs to the account that registered it last, and does not inherit another's messages. */
    private Response register(Request request) {
        Fields body = request.body();
        String token = body.text("token");
        if (!body.flag("enabled") || !isDeviceOf(request.caller(), token)) {
            database.update("DELETE FROM push_devices WHERE token = ?", token);
            database.update("DELETE FROM push_messages WHERE token = ?", token);
        }
        if (body.flag("enabled")) {
            database.update("INSERT OR IGNORE INTO push_devices VALUES (?, ?)", token, request.caller().qid());
        }
        return Response.done();
    }

    private Response subscribe(Request request) {
        Fields body = request.body();
        String sql = body.flag("subscribed") ? "INSERT OR IGNORE INTO push_subscriptions VALUES (?, ?)"
                                             : "DELETE FROM push_subscriptions WHERE qid = ? AND event_id = ?";
        database.update(sql, request.caller().qid(), body.number("eventId"));
        return Response.done();
    }

    private Response send(Request request) {
        Fields body = request.body();
        Fields message = body.object("message");
        long eventId = message.number("messageType");
        var qids = new HashSet<>(body.texts("recipients"));
        body.texts("recipients").forEach(id -> accounts.ofPlayer(id).forEach(account -> qids.add(account.qid())));
        for (String qid : qids) {
            database.list("SELECT token FROM push_devices JOIN push_subscriptions USING (qid) WHERE qid = ? AND event_id = ?",
                            row -> row.getString(1), qid, eventId)
                    .forEach(token -> deliver(token, message));
        }
        return Response.done();
    }

    private void deliver(String token, Fields message) {
        database.update("INSERT INTO push_messages VALUES (NULL, ?, ?)", token, message.json().toString());
        database.update("DELETE FROM push_messages WHERE id IN "
                        + "(SELECT id FROM push_messages WHERE token = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                token, MAILBOX_SIZE);
    }

    private Response poll(Request request) {
        String token = request.body().text("token");
        request.permitIf(isDeviceOf(request.caller(), token));
        List<JsonElement> messages = database.list("SELECT message FROM push_messages WHERE token = ? ORDER BY id",
                row -> JsonParser.parseString(row.getString(1)), token);
        database.update("DELETE FROM push_messages WHERE token = ?", token);
        return Response.ok(Json.object("messages", messages));
    }

    private boolean isDeviceOf(Account account, String token) {
        return database.exists("SELECT 1 FROM push_devices WHERE token = ? AND qid = ?", token, account.qid());
    }
}
