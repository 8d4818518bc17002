package com.mervo.server.services;

import com.google.gson.JsonObject;
import com.mervo.server.Access;
import com.mervo.server.Accounts;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Secrets;
import com.mervo.server.Service;
import com.mervo.server.http.Fields;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.util.Optional;

/**
 * Private blobs, such as the saved game. Every write gives a blob a new CAS token and must name the current one, so a
 * device cannot overwrite what it has not seen.
 */
public final class StorageService implements Service {
    public record Blob(String value, String cas) {}

    private static final String PATH = "/storage/v1/app/{app}/privateBlob/{blob}/user/{player}";
    private static final int CAS_DIGITS = 18;

    // Clients take "0.1" for a failure of the service, and any other code for an answer about the blob.
    private static final String CODE_STALE = "0.2";
    private static final String CODE_MISSING = "0.3";

    private final Database database;
    private final Accounts accounts;

    public StorageService(Backend backend) {
        database = backend.database();
        accounts = backend.accounts();
        database.update("CREATE TABLE IF NOT EXISTS blobs (name TEXT, player_id TEXT, value TEXT, cas TEXT, "
                + "PRIMARY KEY (name, player_id))");
    }

    @Override
    public void addRoutes(Router router) {
        router.get(PATH, Access.PLAYER, this::get);
        router.put(PATH, Access.PLAYER, this::save);
    }

    public Optional<Blob> read(String name, String playerId) {
        return database.first("SELECT value, cas FROM blobs WHERE name = ? AND player_id = ?",
                row -> new Blob(row.getString("value"), row.getString("cas")), name, playerId);
    }

    /** Writes whatever is there now, as an administrator may, and gives the new token. */
    public String write(String name, String playerId, String value) {
        String cas = Secrets.digits(CAS_DIGITS);
        database.update("INSERT OR REPLACE INTO blobs VALUES (?, ?, ?, ?)", name, playerId, value, cas);
        return cas;
    }

    private Response get(Request request) {
        Optional<Blob> blob = readOwn(request);
        if (blob.isEmpty()) {
            return missing(request);
        }
        JsonObject data = Json.object("cas", blob.get().cas);
        if (!request.query("cas-only").equals("true")) {
            data.addProperty("blob", blob.get().value);
        }
        return entry(request, 200, Json.object("data", data));
    }

    private Response save(Request request) {
        Optional<Blob> current = readOwn(request);
        Fields payload = request.body().object("payload");
        String value = payload.text("value");
        if (current.isEmpty() && !payload.flag("create-on-null")) {
            return missing(request);
        }
        if (current.isPresent() && !current.get().cas.equals(payload.text("cas", ""))) {
            JsonObject reason = Json.object("save", "cas mismatch");
            return entry(request, 400, Json.object("status_code", CODE_STALE, "error_data", reason));
        }
        String cas = write(request.path("blob"), request.path("player"), value);
        return entry(request, 200, Json.object("data", Json.object("cas", cas)));
    }

    private Optional<Blob> readOwn(Request request) {
        request.permitIf(accounts.owns(request.caller(), request.path("player")));
        return read(request.path("blob"), request.path("player"));
    }

    private static Response missing(Request request) {
        return entry(request, 404, Json.object("status_code", CODE_MISSING));
    }

    private static Response entry(Request request, int status, JsonObject entry) {
        return Response.json(status, Json.nest(entry, "data", request.path("blob"), request.path("player")));
    }
}
