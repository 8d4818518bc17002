package com.mervo.server.services;

import com.mervo.server.Account;
import com.mervo.server.Backend;
import java.util.List;
import java.util.Random;

/** The people who live on a new server, so that the first player has friends to beat and friends to invite. */
public final class FirstFriends {
    /** {@code skill} scales the scores; {@code levelsPlayed} is 0 for someone who does not have the game. */
    private record Friend(String name, int levelsPlayed, double skill) {}

    private static final List<Friend> FRIENDS = List.of(new Friend("Amara Okafor", 10, 1.5),
            new Friend("Bruno Silva", 10, 0.9), new Friend("Chloé Martin", 8, 1.2), new Friend("Daniel Kim", 6, 0.7),
            new Friend("Elif Demir", 3, 1.0), new Friend("Farid Haddad", 0, 0), new Friend("Greta Lindqvist", 0, 0),
            new Friend("Hana Sato", 0, 0));

    private static final String FIRST_CITY = "states/levels/paris/";
    /** A score on the board of a map is the level at which the player stands there. */
    private static final String FIRST_MAP = "states/maps/progression/paris";
    /**
     * What an ordinary player scores in a win of each level of the first city, from the campaign benchmark. A friend of
     * skill 1 lands near it, and one of 1.5 near the third star.
     */
    private static final int[] TYPICAL_SCORES = {2500, 3900, 3700, 3000, 2000, 3000, 2700, 2800, 1800, 2900};
    private static final int LUCK = 400;

    private FirstFriends() {}

    /** Does nothing where anybody has a Facebook account already. */
    public static void moveIn(Backend backend, LeaderboardService leaderboards) {
        backend.database().inTransaction(() -> {
            if (backend.accounts().facebookAccounts().isEmpty()) {
                FRIENDS.forEach(friend -> add(friend, backend, leaderboards));
            }
            return null;
        });
    }

    private static void add(Friend friend, Backend backend, LeaderboardService leaderboards) {
        Account account = backend.accounts().facebookAccount(friend.name);
        if (friend.levelsPlayed > 0) {
            backend.socialGraph().grant(account, List.of("public_profile", GraphService.FRIENDS_PERMISSION));
            leaderboards.put(new LeaderboardService.Entry(
                    LeaderboardService.friendBoardOf(FIRST_MAP), account.qid(), friend.levelsPlayed, friend.name));
        }
        var luck = new Random(friend.name.hashCode());
        for (int level = 1; level <= friend.levelsPlayed; level++) {
            long score = Math.round(friend.skill * TYPICAL_SCORES[level - 1]) + luck.nextInt(LUCK);
            String board = LeaderboardService.friendBoardOf(FIRST_CITY + level);
            leaderboards.put(new LeaderboardService.Entry(board, account.qid(), score, friend.name));
        }
    }
}
