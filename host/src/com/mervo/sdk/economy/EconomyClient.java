package com.mervo.sdk.economy;

import com.google.gson.Gson;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.mervo.host.ServerClient;
import com.mervo.sdk.economy.Economy.ErrorCode;
import com.mervo.sdk.economy.Economy.Snid;
import com.mervo.sdk.economy.model.PlayerMessage;
import com.mervo.sdk.economy.model.RealMoneyPurchase;
import com.mervo.sdk.economy.model.TransactionRecord;
import com.mervo.server.http.Json;
import java.util.List;
import java.util.Map;

/** One account's calls to the server's economy service. They block, so only the economy's worker makes them. */
final class EconomyClient {
    /** The account as the server holds it. */
    record Statement(Wallet wallet, List<PlayerMessage> messages) {}

    private record Purchases(List<RealMoneyPurchase> purchases) {}

    private record Redemption(TransactionRecord grant, ErrorCode refusal) {}

    private record Attributes(Map<String, Map<String, String>> attributes) {}

    private static final int UNAUTHORIZED = 401;
    private static final int FORBIDDEN = 403;
    private static final Gson GSON = new Gson();

    private final Identity identity;
    private final String appKey;
    /** The game names the anonymous network even for a Facebook token, so the kind is found by trying. */
    private boolean facebookToken;

    EconomyClient(Identity identity, String appKey) {
        this.identity = identity;
        this.appKey = appKey;
        facebookToken = identity.snid() == Snid.FACEBOOK;
    }

    Statement sync(List<TransactionRecord> transactions, List<String> acknowledged, ClientOptions options)
            throws EconomyException {
        JsonObject body = Json.object("transactions", transactions, "acknowledged", acknowledged, "client", options);
        Statement statement = call("/economy/sync", body, Statement.class);
        present(statement.wallet());
        present(statement.messages());
        return statement;
    }

    void mergeFrom(Identity source) throws EconomyException {
        JsonObject body = Json.object("sourcePlayerId", source.playerId(), "sourceToken", source.accessToken());
        call("/economy/merge", body, JsonObject.class);
    }

    List<RealMoneyPurchase> purchases() throws EconomyException {
        return present(call("/economy/purchases", new JsonObject(), Purchases.class).purchases());
    }

    TransactionRecord redeem(String coupon) throws EconomyException {
        Redemption redemption = call("/economy/coupon", Json.object("code", coupon), Redemption.class);
        if (redemption.refusal() != null) {
            throw new EconomyException(redemption.refusal(), "The coupon was refused");
        }
        return present(redemption.grant());
    }

    /** A "group" narrows the answer; with a "name" and a "value" as well, that attribute is stored first. */
    Map<String, Map<String, String>> attributes(JsonObject query, ErrorCode onFailure) throws EconomyException {
        try {
            return present(call("/economy/attributes", query, Attributes.class).attributes());
        } catch (EconomyException e) {
            throw new EconomyException(onFailure, e.getMessage());
        }
    }

    private <T> T call(String path, JsonObject body, Class<T> answerType) throws EconomyException {
        body.addProperty("playerId", identity.playerId());
        body.addProperty("appKey", appKey);
        try {
            return GSON.fromJson(postAsEitherKind(path, body), answerType);
        } catch (ServerClient.Failure e) {
            boolean refused = e.status() == UNAUTHORIZED || e.status() == FORBIDDEN;
            throw new EconomyException(
                    refused ? ErrorCode.ServerRejectedRequest : ErrorCode.ServerCommunicationError, e.getMessage());
        } catch (JsonParseException e) {
            throw unreadable();
        }
    }

    private JsonObject postAsEitherKind(String path, JsonObject body) throws ServerClient.Failure {
        try {
            return post(path, body);
        } catch (ServerClient.Failure e) {
            if (e.status() != UNAUTHORIZED) {
                throw e;
            }
            facebookToken = !facebookToken;
            return post(path, body);
        }
    }

    private JsonObject post(String path, JsonObject body) throws ServerClient.Failure {
        String token = identity.accessToken();
        return (facebookToken ? ServerClient.asFacebookUser(token) : ServerClient.asAnonymous(token)).post(path, body);
    }

    private static <T> T present(T part) throws EconomyException {
        if (part == null) {
            throw unreadable();
        }
        return part;
    }

    private static EconomyException unreadable() {
        return new EconomyException(ErrorCode.ParseError, "The server's answer cannot be read");
    }
}
