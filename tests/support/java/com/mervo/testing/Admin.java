package com.mervo.testing;

import com.google.gson.JsonElement;
import com.mervo.host.Host;
import com.mervo.server.Account;
import com.mervo.server.Backend;
import com.mervo.server.Server;
import com.mervo.server.services.AnalyticsService;
import com.mervo.server.services.ExperimentService;
import com.mervo.server.services.GraphService;
import com.mervo.server.services.LeaderboardService;
import com.mervo.server.services.PatchService;
import com.mervo.server.services.StorageService;
import java.util.List;

/** Reads and changes the server's state from the inside; {@code support::TestServer} describes the calls. */
final class Admin {
    record User(String qid, String id, String name, String token) {}

    private static final String SAVED_GAME = "userblob";

    private Admin() {}

    static void setVariant(String experiment, int variant) {
        server().service(ExperimentService.class).assign(experiment, variant);
    }

    /** Tests start with every experiment at 0, so that each names the features that it relies on. */
    static void setNewPlayerVariantsToZero() {
        ExperimentService.NEW_PLAYER_VARIANTS.keySet().forEach(experiment -> setVariant(experiment, 0));
    }

    static void useNewPlayerVariants() {
        ExperimentService.NEW_PLAYER_VARIANTS.keySet().forEach(
                experiment -> backend().database().update("DELETE FROM variants WHERE experiment = ?", experiment));
    }

    static String savedGame(String playerId) {
        var storage = server().service(StorageService.class);
        return storage.read(SAVED_GAME, playerId).map(StorageService.Blob::value).orElse("null");
    }

    static void setSavedGame(String playerId, String text) {
        server().service(StorageService.class).write(SAVED_GAME, playerId, text);
    }

    static List<JsonElement> events() {
        return server().service(AnalyticsService.class).events();
    }

    static String patchFolder(String appVersion) {
        return server().service(PatchService.class).folderFor(appVersion).toString();
    }

    static User anonymousUser() {
        return logIn(backend().accounts().createAnonymous());
    }

    static User facebookUser(String name, boolean usesApp) {
        Account account = backend().accounts().facebookAccount(name);
        if (usesApp) {
            backend().socialGraph().grant(account, List.of("public_profile", GraphService.FRIENDS_PERMISSION));
        }
        return logIn(account);
    }

    static void revokePermission(String qid, String permission) {
        backend().socialGraph().revoke(account(qid), permission);
    }

    static void removeFacebookUsers() {
        backend().database().update("DELETE FROM accounts WHERE network = ?", Account.Network.FACEBOOK);
        backend().database().update("DELETE FROM scores");
    }

    static void setPlayerId(String qid, String playerId) {
        backend().accounts().assignPlayerId(account(qid), playerId);
    }

    static void setScore(String qid, String level, long score) {
        var entry =
                new LeaderboardService.Entry(LeaderboardService.friendBoardOf(level), qid, score, account(qid).name());
        server().service(LeaderboardService.class).put(entry);
    }

    static Long score(String qid, String level) {
        var ranking = server().service(LeaderboardService.class).ranking(LeaderboardService.friendBoardOf(level));
        return ranking.stream()
                .filter(entry -> entry.qid().equals(qid))
                .map(entry -> entry.score())
                .findFirst()
                .orElse(null);
    }

    static String sendRequest(String fromQid, String toQid, String data, String message) {
        return backend().socialGraph().sendRequest(account(fromQid), account(toQid), message, data);
    }

    static List<String> requestsTo(String qid) {
        return backend().socialGraph().requestsTo(account(qid)).stream().map(request -> request.data()).toList();
    }

    private static User logIn(Account account) {
        return new User(account.qid(), account.userId(), account.name(), backend().accounts().openSession(account));
    }

    private static Account account(String qid) {
        return backend().accounts().byQid(qid).orElseThrow();
    }

    private static Backend backend() {
        return server().backend();
    }

    private static Server server() {
        return Host.localServer().orElseThrow();
    }
}
