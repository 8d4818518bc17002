package com.mervo.brevark.jni.managers;

import com.google.gson.JsonObject;
import com.mervo.brevark.util.Journal;
import com.mervo.host.Dialog;
import com.mervo.host.Host;
import java.util.Map;

/** Stands in for Twitter: a session that outlasts the process, and a timeline in the outbox. */
public final class TwitterManager {
    /** The answers, under the codes that the game knows them by. */
    private enum Result {
        SUCCESS(1, "success"),
        LOGIN_FAILED(2, "login failed"),
        LOGIN_CANCELLED(3, "login cancelled"),
        TWEET_FAILED(4, "tweet failed");

        private final int code;
        private final String message;

        Result(int code, String message) {
            this.code = code;
            this.message = message;
        }

        void sendTo(long delegate, int requestId) {
            JsonObject answer = new JsonObject();
            answer.addProperty("resultCode", code);
            answer.addProperty("message", message);
            DelegateManager.invoke(delegate, requestId, answer.toString());
        }
    }

    private static final String SESSION_KEY = "twitter.session";
    private static final Journal TIMELINE = new Journal("tweets");

    private TwitterManager() {}

    public static boolean hasSession() {
        return StorageManager.getBool(SESSION_KEY, false);
    }

    public static void clearSession() {
        StorageManager.removeData(SESSION_KEY);
    }

    public static void login(long delegate, int requestId) {
        openSession().sendTo(delegate, requestId);
    }

    public static void loginAndTweet(String text, long delegate, int requestId) {
        Result login = openSession();
        (login == Result.SUCCESS ? tweet(text) : login).sendTo(delegate, requestId);
    }

    /** Tweets in the session that is already open. */
    public static void update(String text, long delegate, int requestId) {
        tweet(text).sendTo(delegate, requestId);
    }

    private static Result openSession() {
        if (hasSession()) {
            return Result.SUCCESS;
        }
        return switch (Host.isOnline() ? Dialog.TWITTER_LOGIN.answer() : Dialog.Answer.FAIL) {
            case ACCEPT -> {
                StorageManager.setBool(SESSION_KEY, StorageManager.FOREVER, true);
                yield Result.SUCCESS;
            }
            case CANCEL -> Result.LOGIN_CANCELLED;
            case FAIL -> Result.LOGIN_FAILED;
        };
    }

    private static Result tweet(String text) {
        boolean accepted = hasSession() && Host.isOnline() && Dialog.TWEET.answer() == Dialog.Answer.ACCEPT;
        return accepted && TIMELINE.record("tweet", Map.of("text", text)) ? Result.SUCCESS :
                Result.TWEET_FAILED;
        }
    }
