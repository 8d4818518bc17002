package com.mervo.server.services;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.google.gson.JsonParser;
import com.mervo.server.Account;
import com.mervo.server.Backend;
import com.mervo.server.SocialGraph;
import java.time.Duration;
import java.time.Instant;
import java.util.List;
import java.util.Map;
import java.util.Random;

/**
 * The people who live on a new server, so that the first player has friends to beat and friends to invite. Those who
 * have the game answer what they are asked, as a friend's game would.
 */
public final class FirstFriends {
    /** {@code skill} scales the scores; {@code levelsPlayed} is 0 for someone who does not have the game. */
    private record Friend(String name, int levelsPlayed, double skill) {}

    /** The type of request that a friend sends back, and its message, which are the game's own. */
    private record Answer(String type, String message) {}

    /** How long a friend takes to answer. */
    public static final Duration ANSWER_TIME = Duration.ofMinutes(1);

    /** By the type of request that is answered. */
    private static final Map<String, Answer> ANSWERS =
            Map.of("life_request", new Answer("life_gift", "I would like to send you a life!"), "zone_gate_request",
                    new Answer("zone_gate_gift", "I will help you unlock the next city!"), "travel_companions_request",
                    new Answer("travel_companions_gift", "Become my travel companion on Lexiroam!"));
    /** What an answer carries back of its request's data: the city of a gate, for one. */
    private static final List<String> ANSWERED_TEXTS = List.of("request_text", "request_id");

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

    /**
     * Lets {@code friend}, when one of these who have the game, answer a request of {@code player}'s with this
     * {@code data}: the answer arrives {@link #ANSWER_TIME} after {@code now}. Nobody answers a request of any other
     * type, or one whose data is not the game's.
     */
    public static void answer(SocialGraph graph, Account friend, Account player, String data, Instant now) {
        boolean hasTheGame = FRIENDS.stream().anyMatch(
                resident -> resident.name.equals(friend.name()) && resident.levelsPlayed > 0 && graph.usesApp(friend));
        JsonObject asked = parseObject(data);
        JsonElement type = asked.get("type");
        Answer answer = type != null && type.isJsonPrimitive() ? ANSWERS.get(type.getAsString()) : null;
        if (!hasTheGame || answer == null) {
            return;
        }
        var answerData = new JsonObject();
        answerData.addProperty("type", answer.type);
        ANSWERED_TEXTS.stream().filter(asked::has).forEach(name -> answerData.add(name, asked.get(name)));
        graph.sendRequest(friend, player, answer.message, answerData.toString(), now.plus(ANSWER_TIME));
    }

    /** An object without members for anything else. */
    private static JsonObject parseObject(String text) {
        try {
            JsonElement value = JsonParser.parseString(text);
            return value.isJsonObject() ? value.getAsJsonObject() : new JsonObject();
        } catch (JsonParseException e) {
            return new JsonObject();
        }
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
