package com.mervo.testing;

import com.mervo.host.Host;
import com.mervo.server.Account;
import com.mervo.server.Accounts;
import com.mervo.server.services.EconomyService;

/** Sets players up on the server directly, for tests that are not about logging in. */
final class Players {
    record Login(String qid, String token) {}

    private Players() {}

    static Login newAnonymous() {
        return logIn(accounts().createAnonymous());
    }

    /** A Facebook user who plays as {@code playerId}. */
    static Login newFacebookUser(String name, String playerId) {
        Account account = accounts().facebookAccount(name);
        accounts().assignPlayerId(account, playerId);
        return logIn(account);
    }

    /** The tokens that the server has for the player. */
    static long tokens(String playerId) {
        return economy().balance(playerId, "token");
    }

    static void addCoupon(String code, long tokens) {
        economy().addCoupon(code, "token", tokens);
    }

    private static Login logIn(Account account) {
        return new Login(account.qid(), accounts().openSession(account));
    }

    private static Accounts accounts() {
        return Host.localServer().orElseThrow().backend().accounts();
    }

    private static EconomyService economy() {
        return Host.localServer().orElseThrow().service(EconomyService.class);
    }
}
