package com.mervo.brevark.jni.managers;

import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import com.mervo.brevark.jni.Globals;
import com.mervo.brevark.util.Journal;
import com.mervo.host.Dialog;
import com.mervo.host.Host;
import java.util.Map;

/** Stands in for the store's achievement service: a sign-in, and the best progress heard for each id. */
public final class AchievementService {
    private static final String SIGNED_IN_KEY = "achievements.signedIn";
    private static final String DECLINED_KEY = "achievements.declined";
    private static final String PROGRESS_KEY = "achievements.progress";
    private static final Journal JOURNAL = new Journal("achievements");

    private AchievementService() {}

    public static boolean isAuthenticatedForAchievements() {
        return StorageManager.getBool(SIGNED_IN_KEY, false);
    }

    public static void surfaceAchievementsLoginScreen() {
        switch (Host.isOnline() ? Dialog.ACHIEVEMENTS.answer() : Dialog.Answer.FAIL) {
            case ACCEPT -> setSignedIn(true);
            case CANCEL -> setSignedIn(false);
            case FAIL -> Globals.AchievementService.achievementAuthenticationStatusHasChanged();
        }
    }

    /** Leaves alone a player who has signed out or turned the sign-in down. */
    public static void beginAutoSignIn() {
        if (!isAuthenticatedForAchievements() && !StorageManager.getBool(DECLINED_KEY, false)) {
            surfaceAchievementsLoginScreen();
        }
    }

    public static void signOutAchievementsService() {
        setSignedIn(false);
    }

    public static void surfaceAchievementsScreen() {
        JOURNAL.record("summary", Map.of("progress", progress()));
    }

    /** Answers with a JSON object of id to fraction, or "error" when the service is out of reach. */
    public static void getAchievementStatus(long delegate, int requestId) {
        DelegateManager.invoke(delegate, requestId, isReachable() ? progress().toString() : "error");
        }

        /** Takes a JSON object of id to fraction. Progress never goes back. */
        public static synchronized void reportAchievementStatus(String report) {
            if (!isReachable()) {
                return;
            }
            JsonObject reported = JsonParser.parseString(report).getAsJsonObject();
            JsonObject progress = progress();
            for (String id : reported.keySet()) {
                if (!progress.has(id) || progress.get(id).getAsDouble() < reported.get(id).getAsDouble()) {
                    progress.add(id, reported.get(id));
                }
            }
            StorageManager.setString(PROGRESS_KEY, StorageManager.FOREVER, progress.toString());
            JOURNAL.record("report", Map.of("progress", reported));
        }

        private static boolean isReachable() {
            return Host.isOnline() && isAuthenticatedForAchievements();
        }

        private static JsonObject progress() {
            return JsonParser.parseString(StorageManager.getString(PROGRESS_KEY, "{}", false)).getAsJsonObject();
        }

        private static void setSignedIn(boolean signedIn) {
            StorageManager.setBool(SIGNED_IN_KEY, StorageManager.FOREVER, signedIn);
            StorageManager.setBool(DECLINED_KEY, StorageManager.FOREVER, !signedIn);
            Globals.AchievementService.achievementAuthenticationStatusHasChanged();
        }
    }
