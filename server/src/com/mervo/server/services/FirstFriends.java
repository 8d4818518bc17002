package com.mervo.server.services;

import com.mervo.server.Account;
import com.mervo.server.Backend;
import java.util.List;
import java.util.Random;

/** The people who live on a new server, so that the first player has friends to beat and friends to invite. */
public final class FirstFriends {
    /** {@code skill} scales the scores; {@code levelsPlayed} is 0 for someone who does not have the game. */
    private record Friend(String name, int levelsPlayed, double skill) {}

    private static final List<Friend> FRIENDS = List.of(new Friend("Amara Okafor", 16, 1.5),
            new Friend("Bruno Silva", 12, 0.9), new Friend("Chloé Martin", 8, 1.2), new Friend("Daniel Kim", 6, 0.7),
            new Friend("Elif Demir", 3, 1.0), new Friend("Farid Haddad", 0, 0), new Friend("Greta Lindqvist", 0, 0),
            new Friend("Hana Sato", 0, 0));

    /** The cities in order, each of {@link #LEVELS_PER_CITY} levels. */
    private static final List<String> CITIES = List.of("paris", "cairo", "kyoto");
    private static final int LEVELS_PER_CITY = 10;
    private static final int FIRST_LEVEL_SCORE = 1500;
    private static final int SCORE_PER_LEVEL = 250;
    /**
     * What a friend of ordinary skill scores on each Paris level, by its number less 1: the test player's median win, a
     * little above the second star.
     */
    private static final int[] PARIS_SCORES = {2500, 3900, 3700, 3000, 2000, 3000, 2700, 2800, 1800, 2900};
    /**
     * What a friend of ordinary skill scores on each Cairo level, by its number less 11: what the test player makes of
     * it half of the time, a little above the second star.
     */
    private static final int[] CAIRO_SCORES = {3700, 4000, 3600, 3800, 4100, 2300, 7700, 5300, 2700, 3100};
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
        }
        // A score on the board of a map is the level at which the player stands there.
        for (int city = 0; city * LEVELS_PER_CITY < friend.levelsPlayed; city++) {
            int standing = Math.min(friend.levelsPlayed, (city + 1) * LEVELS_PER_CITY);
            String map = "states/maps/progression/" + CITIES.get(city);
            leaderboards.put(new LeaderboardService.Entry(
                    LeaderboardService.friendBoardOf(map), account.qid(), standing, friend.name));
        }
        var luck = new Random(friend.name.hashCode());
        for (int level = 1; level <= friend.levelsPlayed; level++) {
            long score = Math.round(friend.skill * typicalScore(level)) + luck.nextInt(LUCK);
            String city = CITIES.get((level - 1) / LEVELS_PER_CITY);
            String board = LeaderboardService.friendBoardOf("states/levels/" + city + "/" + level);
            leaderboards.put(new LeaderboardService.Entry(board, account.qid(), score, friend.name));
        }
    }

    private static int typicalScore(int level) {
        if (level >= 1 && level <= PARIS_SCORES.length)
            return PARIS_SCORES[level - 1];
        int cairo = level - LEVELS_PER_CITY - 1;
        if (cairo >= 0 && cairo < CAIRO_SCORES.length)
            return CAIRO_SCORES[cairo];
        return FIRST_LEVEL_SCORE + SCORE_PER_LEVEL * (level - 1);
    }
}
