package com.mervo.sdk.kinloop;

import android.app.Activity;
import android.content.Context;
import android.os.Bundle;
import android.util.Log;
import com.mervo.core.util.Friend;
import com.mervo.core.util.SocialUtil.SNID;
import com.mervo.core.util.SocialUtil.SocialResponseListener;
import com.mervo.host.Host;
import com.mervo.host.ServerClient;
import com.mervo.host.Setting;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.concurrent.Executor;
import org.json.JSONArray;

/** The SDK's social module, as the native half calls it. No call waits; each listener hears once, on a worker. */
public final class Kinloop {
    public enum DefaultAudience { NONE, ONLY_ME, FRIENDS, EVERYONE }

    @FunctionalInterface
    private interface Call<T> {
        T run(Networks networks) throws SocialError, ServerClient.Failure;
    }

    private static final String TAG = "Kinloop";

    private static final int DISCONNECTED = 0;

    private static volatile Kinloop current;

    private final Sessions sessions = new Sessions(Host.dataFolder().resolve("social-sessions.json"));
    private final Networks networks = new Networks(sessions);
    // One network's calls keep their order, so two connects make one account, and never hold up the other's.
    private final Executor facebookWorker = Host.newWorker("Kinloop Facebook");
    private final Executor otherWorker = Host.newWorker("Kinloop");

    private Kinloop() {}

    public static void start() {
        current = new Kinloop();
    }

    public static void initialize(Context context, String appId) {
        if (!appId.equals(Setting.APP_ID.get())) {
            Log.w(TAG, "The game's app id is not the one in the settings, which the server knows");
        }
    }

    public static void connectToSN(
            Activity activity, SNID network, String appId, SocialResponseListener<String> listener) {
        connectToSN(activity, network, appId, new Bundle(), listener);
    }

    public static void connectToSN(
            Activity activity, SNID network, String appId, Bundle parameters, SocialResponseListener<String> listener) {
        String[] asked = parameters.getStringArray("permissions");
        List<String> permissions = asked == null ? List.of("public_profile") : List.of(asked);
        answer(network, listener, networks -> networks.connect(network, permissions));
    }

    /** The server is not told: the economy goes on using the token until the game next starts. */
    public static void disconnectFromSN(SocialResponseListener<Integer> listener) {
        setSessionMap(SNID.Facebook, Map.of());
        answer(SNID.Facebook, listener, networks -> {
            setSessionMap(SNID.Facebook, Map.of()); // A connect may have been under way.
            return DISCONNECTED;
        });
    }

    public static void getFriendsOnSN(
            Activity activity, SNID network, SocialResponseListener<ArrayList<Friend>> listener) {
        getFriendsOnSN(activity, network, 0, Integer.MAX_VALUE, listener);
    }

    public static void getFriendsOnSN(Activity activity, SNID network, int offset, int limit,
            SocialResponseListener<ArrayList<Friend>> listener) {
        answer(network, listener, networks -> networks.friends(network, "all", offset, limit));
    }

    public static void getAppUsingFriendsOnSN(
            Activity activity, SNID network, SocialResponseListener<ArrayList<Friend>> listener) {
        getAppUsingFriendsOnSN(activity, network, 0, Integer.MAX_VALUE, listener);
    }

    public static void getAppUsingFriendsOnSN(Activity activity, SNID network, int offset, int limit,
            SocialResponseListener<ArrayList<Friend>> listener) {
        answer(network, listener, networks -> networks.friends(network, "using", offset, limit));
    }

    public static void getNonAppUsingFriendsOnSN(
            Activity activity, SNID network, SocialResponseListener<ArrayList<Friend>> listener) {
        getNonAppUsingFriendsOnSN(activity, network, 0, Integer.MAX_VALUE, listener);
    }

    public static void getNonAppUsingFriendsOnSN(Activity activity, SNID network, int offset, int limit,
            SocialResponseListener<ArrayList<Friend>> listener) {
        answer(network, listener, networks -> networks.friends(network, "others", offset, limit));
    }

    public static void requestNewReadPermissions(
            Activity activity, JSONArray permissions, SocialResponseListener<JSONArray> listener) {
        answer(SNID.Facebook, listener,
                networks -> new JSONArray(networks.requestPermissions(permissions.toStrings())));
    }

    /** Everybody on the local network is everybody's friend, so the audience makes no difference. */
    public static void requestNewPublishPermissions(Activity activity, JSONArray permissions, DefaultAudience audience,
            SocialResponseListener<JSONArray> listener) {
        requestNewReadPermissions(activity, permissions, listener);
    }

    public static void likeOnSN(Activity activity, SNID network, String objectId, Bundle parameters,
            SocialResponseListener<Boolean> listener) {
        answer(network, listener, networks -> networks.like(network, objectId));
    }

    public static void sendRequestToFriendsWithSnuids(Activity activity, JSONArray snuids, String message, String title,
            Bundle parameters, SocialResponseListener<HashMap<String, ArrayList<Friend>>> listener) {
        answer(SNID.Facebook, listener, networks -> {
            ArrayList<Friend> recipients =
                    networks.sendRequest(snuids.toStrings(), message, parameters.getString("data"));
            return new HashMap<>(Map.of("to", recipients));
        });
    }

    public static void publishFeedOnSN(Activity activity, String title, String description, String link, String picture,
            Bundle parameters, SocialResponseListener<String> listener) {
        publishFeedWithSnuidOnSN(activity, "", title, description, link, picture, parameters, listener);
    }

    public static void publishFeedWithSnuidOnSN(Activity activity, String snuid, String title, String description,
            String link, String picture, Bundle parameters, SocialResponseListener<String> listener) {
        var story = Map.of("title", title, "description", description, "link", link, "picture", picture);
        answer(SNID.Facebook, listener, networks -> networks.publish(snuid, story));
    }

    /** "qid", "user_id" and "access_token"; empty without a session. */
    public static HashMap<String, String> getSessionMap(SNID network) {
        return current.sessions.get(network);
    }

    public static void setSessionMap(SNID network, Map<String, String> session) {
        current.sessions.set(network, session);
    }

    private static <T> void answer(SNID network, SocialResponseListener<T> listener, Call<T> call) {
        Kinloop module = current;
        boolean facebook = Objects.requireNonNull(network, "Unknown social network") == SNID.Facebook;
        (facebook ? module.facebookWorker : module.otherWorker).execute(() -> module.run(call, listener));
    }

    private <T> void run(Call<T> call, SocialResponseListener<T> listener) {
        try {
            listener.onRequestComplete(call.run(networks));
        } catch (SocialError e) {
            listener.onError(e.code, e.getMessage());
        } catch (ServerClient.Failure e) {
            listener.onError(SocialError.FAILED, e.getMessage());
        } catch (RuntimeException e) {
            // Its message may quote the server's answer, and with it a token.
            listener.onError(SocialError.FAILED, "The call failed (" + e.getClass().getSimpleName() + ")");
        }
    }
}
