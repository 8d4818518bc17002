package com.mervo.server.services;

import com.google.gson.JsonObject;
import com.mervo.server.Access;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.Fields;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;

/** Tells the game which variant of each experiment to run. All players get the same; 0 unless one was assigned. */
public final class ExperimentService implements Service {
    private final Database database;

    public ExperimentService(Backend backend) {
        database = backend.database();
        database.update("CREATE TABLE IF NOT EXISTS variants (experiment TEXT PRIMARY KEY, variant INTEGER)");
    }

    @Override
    public void addRoutes(Router router) {
        router.post("/experiment/logAndGetMultiWithVariantName", Access.PLAYER, this::variants);
    }

    public void assign(String experiment, int variant) {
        database.update("INSERT OR REPLACE INTO variants VALUES (?, ?)", experiment, variant);
    }

    private Response variants(Request request) {
        Fields body = request.body();
        String qid = request.caller().qid();
        // Some clients spell the key with a semicolon.
        request.permitIf(body.text("primaryQid", body.text("primaryQid;", qid)).equals(qid));
        var answer = new JsonObject();
        for (String experiment : body.texts("experiments")) {
            long variant = database.number("SELECT variant FROM variants WHERE experiment = ?", experiment).orElse(0L);
            answer.add(experiment, Json.object("variant", variant, "variant_name", "Variant" + variant));
        }
        return Response.ok(answer);
    }
}
