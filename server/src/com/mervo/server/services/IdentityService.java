package com.mervo.server.services;

import com.google.gson.JsonObject;
import com.mervo.server.Access;
import com.mervo.server.Account;
import com.mervo.server.Account.Network;
import com.mervo.server.Accounts;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.http.Fields;
import com.mervo.server.http.HttpError;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.util.ArrayList;
import java.util.Optional;

/** Who is who: the player id of an account, the tie between a device and a Facebook account, and friends' Qids. */
public final class IdentityService implements Service {
    private static final String FACEBOOK_NETWORK_ID = "1";
    private static final String QID_NETWORK_ID = "18";

    private final Database database;
    private final Accounts accounts;
    private final String appId;

    public IdentityService(Backend backend) {
        database = backend.database();
        accounts = backend.accounts();
        appId = backend.credentials().appId();
        database.update("CREATE TABLE IF NOT EXISTS associations (primary_qid TEXT, secondary_qid TEXT, "
                + "PRIMARY KEY (primary_qid, secondary_qid))");
    }

    @Override
    public void addRoutes(Router router) {
        router.post("/playerid/get", Access.PLAYER, this::getPlayerId);
        router.post("/playerid/assign", Access.PLAYER, this::assignPlayerId);
        router.post("/identities/login", Access.PLAYER, this::login);
        router.post("/identities/disassociate", Access.PLAYER, this::disassociate);
        router.post("/qids/map", Access.PLAYER, this::mapToQids);
    }

    private Response getPlayerId(Request request) {
        var found = new ArrayList<JsonObject>();
        for (String qid : request.body().texts("networkIds")) {
            Optional<String> playerId = accounts.playerIdOf(ownAccount(request, qid));
            playerId.ifPresent(id -> found.add(Json.nest(id, "playerIds", appId, qid, "playerId")));
        }
        return Response.ok(Json.object("list", found));
    }

    private Response assignPlayerId(Request request) {
        Fields body = request.body();
        String playerId = body.text("playerId");
        request.permitIf(accounts.owns(request.caller(), playerId));
        accounts.assignPlayerId(ownAccount(request, body.text("networkId")), playerId);
        return Response.done();
    }

    private Response login(Request request) {
        Fields body = request.body();
        Account device = request.caller();
        request.permitIf(body.text("primaryQid").equals(device.qid()) && body.text("appId").equals(appId));
        Account facebook = provenFacebookAccount(body);
        request.permitIf(body.texts("secondaryQids").stream().allMatch(facebook.qid()::equals));

        String playerId = accounts.playerIdOf(facebook).orElseGet(() -> firstPlayerId(facebook, device));
        accounts.assignPlayerId(facebook, playerId);
        accounts.assignPlayerId(device, playerId);
        database.update("INSERT OR IGNORE INTO associations VALUES (?, ?)", device.qid(), facebook.qid());
        return Response.ok(Json.object("playerId", playerId));
    }

    /** The Facebook account keeps its player id, so its next login, on any device, finds its saved game. */
    private Response disassociate(Request request) {
        database.update("DELETE FROM associations WHERE primary_qid = ? AND secondary_qid = ?", request.caller().qid(),
                request.body().text("qid"));
        return Response.done();
    }

    private Response mapToQids(Request request) {
        Fields body = request.body();
        if (!body.text("fromNetwork").equals(FACEBOOK_NETWORK_ID)) {
            throw HttpError.badRequest("only Facebook ids can be mapped");
        }
        var qids = new JsonObject();
        for (String id : body.texts("uids")) {
            accounts.byFacebookId(id).ifPresent(account -> qids.add(id, Json.object(QID_NETWORK_ID, account.qid())));
        }
        return Response.ok(qids);
    }

    /** A newcomer takes over the device's saved game, unless that is another Facebook account's. */
    private String firstPlayerId(Account facebook, Account device) {
        String playerId = accounts.playerIdOf(device).orElse(device.qid());
        boolean taken = accounts.ofPlayer(playerId).stream().anyMatch(owner -> owner.network() == Network.FACEBOOK);
        return taken ? facebook.qid() : playerId;
    }

    private Account provenFacebookAccount(Fields body) {
        Fields token = body.objects("secondaryTokens").stream().findFirst().orElseThrow(HttpError::unauthorized);
        Fields session = token.object("session");
        return accounts.byToken(session.text("access_token"))
                .filter(account -> account.network() == Network.FACEBOOK)
                .filter(account -> account.userId().equals(session.text("user_id")))
                .orElseThrow(HttpError::unauthorized);
    }

    /** The caller's account, or one that is logged in on the caller's device. */
    private Account ownAccount(Request request, String qid) {
        String caller = request.caller().qid();
        String association = "SELECT 1 FROM associations WHERE primary_qid = ? AND secondary_qid = ?";
        request.permitIf(qid.equals(caller) || database.exists(association, caller, qid));
        return accounts.byQid(qid).orElseThrow();
    }
}
