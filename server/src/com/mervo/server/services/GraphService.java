package com.mervo.server.services;

import com.google.gson.JsonObject;
import com.mervo.server.Access;
import com.mervo.server.Account;
import com.mervo.server.Accounts;
import com.mervo.server.Backend;
import com.mervo.server.Request;
import com.mervo.server.Router;
import com.mervo.server.Service;
import com.mervo.server.SocialGraph;
import com.mervo.server.http.HttpError;
import com.mervo.server.http.Json;
import com.mervo.server.http.Response;
import java.time.ZoneOffset;
import java.time.format.DateTimeFormatter;
import java.util.Locale;
import java.util.stream.Stream;

/** The part of the social network's Graph API that the game reads: friends, permissions, requests and pictures. */
public final class GraphService implements Service {
    public static final String FRIENDS_PERMISSION = "user_friends";

    private static final String BASE = "/graph/{version}";
    private static final DateTimeFormatter CREATED_TIME =
            DateTimeFormatter.ofPattern("yyyy-MM-dd'T'HH:mm:ssxx", Locale.ROOT).withZone(ZoneOffset.UTC);

    private final Accounts accounts;
    private final SocialGraph graph;

    public GraphService(Backend backend) {
        accounts = backend.accounts();
        graph = backend.socialGraph();
    }

    @Override
    public void addRoutes(Router router) {
        router.get(BASE + "/me/friends", Access.GRAPH, request -> friends(request, true));
        router.get(BASE + "/me/invitable_friends", Access.GRAPH, request -> friends(request, false));
        router.get(BASE + "/me/permissions", Access.GRAPH, this::permissions);
        router.get(BASE + "/me/apprequests", Access.GRAPH, this::appRequests);
        router.get(BASE + "/{id}", Access.GRAPH, request -> Response.ok(user(request, namedAccount(request))));
        router.get(BASE + "/{id}/picture", Access.PUBLIC, this::picture);
        router.delete(BASE + "/{id}", Access.GRAPH, this::deleteAppRequest);
    }

    private Response friends(Request request, boolean usingApp) {
        if (!graph.permissionsOf(request.caller()).contains(FRIENDS_PERMISSION)) {
            return list(request, Stream.empty());
        }
        Stream<Account> friends = graph.friendsOf(request.caller()).stream();
        return list(request,
                friends.filter(friend -> graph.usesApp(friend) == usingApp).map(friend -> user(request, friend)));
    }

    private Response permissions(Request request) {
        Stream<String> names = graph.permissionsOf(request.caller()).stream();
        return list(request, names.map(name -> Json.object("permission", name, "status", "granted")));
    }

    private Response appRequests(Request request) {
        return list(request, graph.requestsTo(request.caller()).stream().map(GraphService::appRequest));
    }

    private Response deleteAppRequest(Request request) {
        if (!graph.deleteRequest(request.caller(), request.path("id"))) {
            throw HttpError.notFound();
        }
        return Response.done();
    }

    private Response picture(Request request) {
        return new Response(200, "image/png", Portraits.drawPng(namedAccount(request).name()));
    }

    private Account namedAccount(Request request) {
        return accounts.byFacebookId(request.path("id")).orElseThrow(HttpError::notFound);
    }

    private static Response list(Request request, Stream<JsonObject> items) {
        return Response.ok(Json.object("data", items.limit(request.limit("limit")).toList()));
    }

    private static JsonObject appRequest(SocialGraph.AppRequest sent) {
        return Json.object("id", sent.id(), "message", sent.message(), "data", sent.data(), "from", person(sent.from()),
                "to", person(sent.to()), "created_time", CREATED_TIME.format(sent.created()));
    }

    private static JsonObject person(Account account) {
        return Json.object("id", account.userId(), "name", account.name());
    }

    private static JsonObject user(Request request, Account account) {
        String picture = String.format("http://%s/graph/%s/%s/picture?type=square", request.header("Host"),
                request.path("version"), account.userId());
        JsonObject user = person(account);
        user.add("picture", Json.nest(picture, "data", "url"));
        return user;
    }
}
