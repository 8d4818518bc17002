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
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** One score for each account on each board. A write replaces the score, even by a lower one. */
public final class LeaderboardService implements Service {
    public record Entry(String board, String qid, long score, String extra) {
        JsonObject toJson() {
            return Json.object("score", score, "extra", extra);
        }
    }

    private static final String APP = "/leaderboards/v2/app/{app}";
    private static final String BOARD = APP + "/leaderboard/{board}";

    // Boards here have a single tier with a single bucket.
    private static final String TIER = "1";
    private static final String BUCKET = "1";

    private final Database database;

    public LeaderboardService(Backend backend) {
        database = backend.database();
        database.update("CREATE TABLE IF NOT EXISTS scores (board TEXT, qid TEXT, score INTEGER, extra TEXT, "
                + "PRIMARY KEY (board, qid))");
    }

    /** The board on which friends compare their scores for a level, such as "states/levels/paris/1". */
    public static String friendBoardOf(String level) {
        return "BREVARK---" + level.replace('/', '-') + "-FB";
    }

    @Override
    public void addRoutes(Router router) {
        router.put(BOARD + "/id/{qid}", Access.PLAYER, this::setScore);
        router.delete(BOARD + "/id/{qid}/period_offset/0", Access.APP, this::deleteScore);
        router.post(BOARD + "/ids/GET", Access.PLAYER, this::scoresOfAccounts);
        router.get(BOARD + "/info", Access.PLAYER, this::topOrBottom);
        router.get(APP + "/id/{qid}", Access.PLAYER, this::boardsOfAccount);
    }

    public void put(Entry entry) {
        database.update(
                "INSERT OR REPLACE INTO scores VALUES (?, ?, ?, ?)", entry.board, entry.qid, entry.score, entry.extra);
    }

    /** Best first; of equal scores, the earlier. */
    public List<Entry> ranking(String board) {
        return select("board = ? ORDER BY score DESC, rowid", board);
    }

    private Response setScore(Request request) {
        request.permitIf(request.path("qid").equals(request.caller().qid()));
        Fields body = request.body();
        put(new Entry(request.path("board"), request.path("qid"), body.number("score"), body.text("extra", "")));
        return Response.done();
    }

    private Response deleteScore(Request request) {
        database.update("DELETE FROM scores WHERE board = ? AND qid = ?", request.path("board"), request.path("qid"));
        return Response.done();
    }

    private Response scoresOfAccounts(Request request) {
        var scores = new JsonObject();
        for (String qid : request.body().texts("ids")) {
            select("board = ? AND qid = ?", request.path("board"), qid)
                    .forEach(entry -> scores.add(qid, entry.toJson()));
        }
        return Response.ok(Json.nest(scores, "data", request.path("board")));
    }

    private Response boardsOfAccount(Request request) {
        var boards = new JsonObject();
        for (Entry entry : select("qid = ?", request.path("qid"))) {
            boards.add(entry.board, Json.of(List.of(entry.toJson())));
        }
        return Response.ok(Json.nest(boards, "data", request.path("qid")));
    }

    private Response topOrBottom(Request request) {
        var rows = new ArrayList<JsonObject>();
        for (Entry entry : ranking(request.path("board"))) {
            JsonObject row = entry.toJson();
            row.addProperty("id", entry.qid);
            row.addProperty("rank", rows.size() + 1);
            rows.add(row);
        }
        if (request.query("view").equals("tier_bottom")) {
            Collections.reverse(rows);
        }
        List<JsonObject> wanted = rows.stream().limit(request.limit("qty")).toList();
        return Response.ok(Json.nest(wanted, "data", request.path("board"), TIER, BUCKET));
    }

    private List<Entry> select(String condition, Object... arguments) {
        return database.list("SELECT board, qid, score, extra FROM scores WHERE " + condition,
                row -> new Entry(row.getString(1), row.getString(2), row.getLong(3), row.getString(4)), arguments);
    }
}
