package com.mervo.server.services;

import com.mervo.server.Access;
import com.mervo.server.Account;
import com.mervo.server.Accounts;
import com.mervo.server.Backend;
import com.mervo.server.Database;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Secrets;
import com.mervo.server.Service;
import com.mervo.server.SocialGraph;
import com.mervo.server.http.Fields;
import com.mervo.server.http.HttpError;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.time.Clock;
import java.util.List;
import java.util.function.BooleanSupplier;
import java.util.function.Predicate;

/** What a phone's social SDK does through its dialogs: logins, permissions, requests to friends, posts and likes. */
public final class SocialService implements Service {
    private static final int POST_ID_DIGITS = 16;

    private final Database database;
    private final Accounts accounts;
    private final SocialGraph graph;
    private final Clock clock;
    private final BooleanSupplier friendsAnswer;

    /** {@code friendsAnswer} says whether {@link FirstFriends} answer the requests that they are sent. */
    public SocialService(Backend backend, BooleanSupplier friendsAnswer) {
        database = backend.database();
        accounts = backend.accounts();
        graph = backend.socialGraph();
        clock = backend.clock();
        this.friendsAnswer = friendsAnswer;
        database.update("CREATE TABLE IF NOT EXISTS posts (id TEXT PRIMARY KEY, author TEXT, feed TEXT, story TEXT)");
        database.update("CREATE TABLE IF NOT EXISTS likes (qid TEXT, object TEXT, PRIMARY KEY (qid, object))");
    }

    @Override
    public void addRoutes(Router router) {
        router.post("/social/login/anonymous", Access.APP, this::logInAnonymously);
        router.post("/social/login/facebook", Access.APP, this::logInToFacebook);
        router.get("/social/friends/all", Access.PLAYER, request -> listFriends(request, friend -> true));
        router.get("/social/friends/using", Access.PLAYER, request -> listFriends(request, graph::usesApp));
        router.get("/social/friends/others", Access.PLAYER,
                request -> listFriends(request, Predicate.not(graph::usesApp)));
        router.post("/social/permissions", Access.PLAYER, this::grantPermissions);
        router.post("/social/requests", Access.PLAYER, this::sendRequests);
        router.post("/social/feed", Access.PLAYER, this::publish);
        router.post("/social/likes", Access.PLAYER, this::like);
    }

    private Response logInAnonymously(Request request) {
        request.body(); // It says nothing, but must be well formed.
        return openSession(accounts.createAnonymous());
    }

    /** The local network has no passwords: a device that holds the app's secret says who is playing. */
    private Response logInToFacebook(Request request) {
        Fields body = request.body();
        Account account = accounts.facebookAccount(body.text("name"));
        graph.grant(account, body.texts("permissions"));
        return openSession(account);
    }

    private Response listFriends(Request request, Predicate<Account> filter) {
        return friends(graph.friendsOf(facebookUser(request)).stream().filter(filter).toList());
    }

    private Response grantPermissions(Request request) {
        Account user = facebookUser(request);
        graph.grant(user, request.body().texts("permissions"));
        return Response.ok(Json.object("granted", graph.permissionsOf(user)));
    }

    private Response sendRequests(Request request) {
        Account sender = facebookUser(request);
        Fields body = request.body();
        List<Account> recipients = body.texts("to").stream().distinct().map(this::userWithId).toList();
        String data = body.text("data", "");
        for (Account recipient : recipients) {
            graph.sendRequest(sender, recipient, body.text("message"), data);
            if (friendsAnswer.getAsBoolean()) {
                FirstFriends.answer(graph, recipient, sender, data, clock.instant());
            }
        }
        return friends(recipients);
    }

    private Response publish(Request request) {
        Account author = facebookUser(request);
        Fields body = request.body();
        String to = body.text("to", "");
        Account feed = to.isEmpty() ? author : userWithId(to);
        String id = feed.userId() + "_" + Secrets.digits(POST_ID_DIGITS);
        database.update("INSERT INTO posts VALUES (?, ?, ?, ?)", id, author.qid(), feed.qid(),
                body.object("story").json().toString());
        return Response.ok(Json.object("id", id));
    }

    private Response like(Request request) {
        database.update("INSERT OR IGNORE INTO likes VALUES (?, ?)", facebookUser(request).qid(),
                request.body().text("object"));
        return Response.done();
    }

    private Response openSession(Account account) {
        return Response.ok(Json.object(
                "qid", account.qid(), "user_id", account.userId(), "access_token", accounts.openSession(account)));
    }

    private Account userWithId(String userId) {
        return accounts.byFacebookId(userId).orElseThrow(() -> HttpError.badRequest("no such user"));
    }

    private static Account facebookUser(Request request) {
        request.permitIf(request.caller().network() == Account.Network.FACEBOOK);
        return request.caller();
    }

    private static Response friends(List<Account> friends) {
        return Response.ok(Json.object("friends",
                friends.stream().map(friend -> Json.object("id", friend.userId(), "name", friend.name())).toList()));
    }
}
