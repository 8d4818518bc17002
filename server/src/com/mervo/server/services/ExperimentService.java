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
import java.util.Map;

/**
 * Tells the game which variant of each experiment to run. All players get the same: the assigned one, else the one that
 * a new player is given, else 0.
 */
public final class ExperimentService implements Service {
    /** The features that the game keeps behind an experiment, and that every new player should have. */
    public static final Map<String, Integer> NEW_PLAYER_VARIANTS =
            Map.of("lxr_tilt_hint", 2, "lxr_content_dorvent", 2, "lxr_content_update_dialog", 2, "lxr_ad_colony", 2);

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
            long variant = database.number("SELECT variant FROM variants WHERE experiment = ?", experiment)
                                   .orElse((long) NEW_PLAYER_VARIANTS.getOrDefault(experiment, 0));
            answer.add(experiment, Json.object("variant", variant, "variant_name", "Variant" + variant));
        }
        return Response.ok(answer);
    }
}
