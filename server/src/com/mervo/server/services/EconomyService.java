package com.mervo.server.services;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import com.mervo.server.Access;
import com.mervo.server.Account;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Secrets;
import com.mervo.server.Service;
import com.mervo.server.http.Fields;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.Optional;
import java.util.TreeMap;

/**
 * Keeps each player's wallet, from the transactions that their devices send. A device repeats a transaction until it
 * has seen the answer, so an id is applied only once. Every request names its player and carries the economy key.
 */
public final class EconomyService implements Service {
    @FunctionalInterface
    private interface PlayerEndpoint {
        Object answer(Request request, String player, Fields body);
    }

    private final Backend backend;
    private final Database database;
    private final Wallets wallets;

    public EconomyService(Backend backend) {
        this.backend = backend;
        database = backend.database();
        wallets = new Wallets(database);
        database.update("CREATE TABLE IF NOT EXISTS transactions (player_id TEXT, id TEXT, purchase TEXT, "
                + "PRIMARY KEY (player_id, id))");
        database.update("CREATE TABLE IF NOT EXISTS player_messages (player_id TEXT, code TEXT, message TEXT, "
                + "acknowledged INTEGER)");
        database.update("CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, currency TEXT, amount INTEGER)");
        database.update("CREATE TABLE IF NOT EXISTS attributes (player_id TEXT, section TEXT, name TEXT, value TEXT, "
                + "PRIMARY KEY (player_id, section, name))");
        database.update("CREATE TABLE IF NOT EXISTS economy_clients (qid TEXT PRIMARY KEY, client TEXT)");
    }

    @Override
    public void addRoutes(Router router) {
        route(router, "/economy/sync", this::sync);
        route(router, "/economy/merge", this::merge);
        route(router, "/economy/purchases", (request, player, body) -> Json.object("purchases", purchases(player)));
        route(router, "/economy/coupon", (request, player, body) -> redeem(player, body.text("code")));
        route(router, "/economy/attributes", (request, player, body) -> attributes(player, body));
    }

    /** For an administrator: each player can redeem the coupon once. */
    public void addCoupon(String code, String currency, long amount) {
        database.update("INSERT OR REPLACE INTO coupons VALUES (?, ?, ?)", code, currency, amount);
    }

    /** For an administrator. */
    public long balance(String playerId, String currency) {
        return wallets.balance(playerId, currency);
    }

    private void route(Router router, String path, PlayerEndpoint endpoint) {
        router.post(path, Access.PLAYER, request -> {
            Fields body = request.body();
            String player = body.text("playerId");
            request.permitIf(Secrets.same(body.text("appKey"), backend.credentials().economyKey()));
            request.permitIf(backend.accounts().owns(request.caller(), player));
            return Response.ok(endpoint.answer(request, player, body));
        });
    }

    private JsonObject sync(Request request, String player, Fields body) {
        body.objects("transactions").forEach(transaction -> apply(request.caller(), player, transaction));
        for (String code : body.texts("acknowledged")) {
            database.update(
                    "UPDATE player_messages SET acknowledged = 1 WHERE player_id = ? AND code = ?", player, code);
        }
        if (body.has("client")) {
            database.update("INSERT OR REPLACE INTO economy_clients VALUES (?, ?)", request.caller().qid(),
                    body.object("client").json().toString());
        }
        JsonObject wallet = wallets.statement(player);
        wallet.addProperty("payer", !purchases(player).isEmpty());
        return Json.object("wallet", wallet, "messages", messages(player));
    }

    private void apply(Account sender, String player, Fields transaction) {
        boolean paid = transaction.has("realMoneyPurchase");
        String purchase = paid ? transaction.object("realMoneyPurchase").json().toString() : null;
        if (!isFirstUse(player, transaction.text("transactionIdentifier"), purchase)) {
            return;
        }
        var taken = new ArrayList<Wallets.Adjustment>();
        for (Fields fields : transaction.objects("adjustmentRecords")) {
            Wallets.Adjustment adjustment = Wallets.Adjustment.read(fields);
            long amount = wallets.apply(player, adjustment, transaction.number("time"), paid);
            if (amount > 0) {
                taken.add(adjustment.grantOf(amount));
            }
        }
        if (transaction.has("receiverQid")) {
            transfer(sender, transaction, taken);
        }
    }

    private boolean isFirstUse(String player, String transactionId, String purchase) {
        return database.update("INSERT OR IGNORE INTO transactions VALUES (?, ?, ?)", player, transactionId, purchase)
                > 0;
    }

    private void transfer(Account sender, Fields transaction, List<Wallets.Adjustment> grants) {
        String qid = transaction.text("receiverQid");
        String receiver = backend.accounts().byQid(qid).flatMap(backend.accounts()::playerIdOf).orElse(qid);
        grants.forEach(grant -> wallets.apply(receiver, grant, 0, false));

        String code = transaction.text("transactionIdentifier");
        JsonObject message = Json.object("code", code, "type", "PLAYER_TRANSFER", "title", "A gift for you", "message",
                transaction.text("reason", ""), "senderSnid", sender.network(), "senderQid", sender.qid(),
                "adjustments", grants);
        database.update("INSERT INTO player_messages VALUES (?, ?, ?, 0)", receiver, code, message.toString());
    }

    private JsonObject merge(Request request, String player, Fields body) {
        String source = body.text("sourcePlayerId");
        Optional<Account> owner = backend.accounts().byToken(body.text("sourceToken"));
        request.permitIf(owner.isPresent() && backend.accounts().owns(owner.get(), source));
        if (!source.equals(player)) {
            wallets.move(source, player);
            // Copied, not moved: a device that repeats one of the source's transactions must still be ignored.
            database.update(
                    "INSERT OR IGNORE INTO transactions SELECT ?, id, purchase FROM transactions WHERE player_id = ?",
                    player, source);
        }
        return new JsonObject();
    }

    private List<JsonElement> purchases(String player) {
        return database.list(
                "SELECT purchase FROM transactions WHERE player_id = ? AND purchase NOT NULL ORDER BY rowid",
                row -> JsonParser.parseString(row.getString(1)), player);
    }

    private List<JsonObject> messages(String player) {
        return database.list("SELECT message, acknowledged FROM player_messages WHERE player_id = ? ORDER BY rowid",
                row -> message(row.getString(1), row.getBoolean(2)), player);
    }

    private static JsonObject message(String json, boolean acknowledged) {
        JsonObject message = JsonParser.parseString(json).getAsJsonObject();
        message.addProperty("acknowledged", acknowledged);
        return message;
    }

    private JsonObject redeem(String player, String code) {
        Optional<Wallets.Adjustment> grant = database.first("SELECT currency, amount FROM coupons WHERE code = ?",
                row
                -> new Wallets.Adjustment(Wallets.Adjustment.Kind.GRANT_CURRENCY, row.getString(1), row.getLong(2), 0),
                code);
        String id = "coupon/" + code;
        if (grant.isEmpty()) {
            return Json.object("refusal", "InvalidCouponCodeError");
        }
        if (!isFirstUse(player, id, null)) {
            return Json.object("refusal", "AlreadyUsedCouponCodeError");
        }
        wallets.apply(player, grant.get(), 0, false);
        return Json.object("grant",
                Json.object("transactionIdentifier", id, "reason", "coupon", "origin", "GIFT", "status", "FINISHED",
                        "adjustmentRecords", List.of(grant.get())));
    }

    private JsonObject attributes(String player, Fields body) {
        if (body.has("name")) {
            database.update("INSERT OR REPLACE INTO attributes VALUES (?, ?, ?, ?)", player, body.text("group"),
                    body.text("name"), body.text("value"));
        }
        var groups = new TreeMap<String, Map<String, String>>();
        database.list(
                "SELECT section, name, value FROM attributes WHERE player_id = ?1 AND section = IFNULL(?2, section)",
                row
                -> put(groups, row.getString(1), row.getString(2), row.getString(3)),
                player, body.text("group", null));
        return Json.object("attributes", groups);
    }

    private static String put(Map<String, Map<String, String>> groups, String group, String name, String value) {
        return groups.computeIfAbsent(group, unused -> new TreeMap<>()).put(name, value);
    }
}
