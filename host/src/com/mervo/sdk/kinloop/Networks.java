package com.mervo.sdk.kinloop;

import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.mervo.core.util.Friend;
import com.mervo.core.util.SocialUtil.SNID;
import com.mervo.host.Dialog;
import com.mervo.host.ServerClient;
import com.mervo.host.ServerClient.Failure;
import com.mervo.host.Setting;
import com.mervo.server.http.Json;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;

/** The social networks, as the local server plays them. Every call may block; one with a wrong answer throws. */
final class Networks {
    private final Sessions sessions;

    Networks(Sessions sessions) {
        this.sessions = sessions;
    }

    /** Gives the Qid. A stored session needs neither network nor dialog: the game would not try again. */
    String connect(SNID network, List<String> permissions) throws SocialError, Failure {
        if (sessions.value(network, Sessions.QID).isEmpty()
                || sessions.value(network, Sessions.ACCESS_TOKEN).isEmpty()) {
            JsonObject answer = logIn(network, permissions);
            var session = new HashMap<String, String>();
            for (String key : List.of(Sessions.QID, Sessions.USER_ID, Sessions.ACCESS_TOKEN)) {
                session.put(key, answer.getAsJsonPrimitive(key).getAsString());
            }
            sessions.set(network, session);
        }
        return sessions.value(network, Sessions.QID).orElseThrow();
    }

    /** {@code filter} is "all", "using" or "others". Only Facebook knows friends. */
    ArrayList<Friend> friends(SNID network, String filter, int offset, int limit) throws SocialError, Failure {
        if (network != SNID.Facebook) {
            return new ArrayList<>();
        }
        List<Friend> all = toFriends(facebook().get("/social/friends/" + filter));
        return new ArrayList<>(all.stream().skip(offset).limit(limit).toList());
    }

    /** Gives all that is granted afterwards, which is nothing new if the player declines. */
    List<String> requestPermissions(List<String> permissions) throws SocialError, Failure {
        ServerClient client = facebook();
        List<String> asked = accepts(Dialog.PERMISSION) ? permissions : List.of();
        var granted = new ArrayList<String>();
        for (JsonElement name :
                client.post("/social/permissions", Json.object("permissions", asked)).getAsJsonArray("granted")) {
            granted.add(name.getAsString());
        }
        return granted;
    }

    /** Gives the recipients: none if the player closes the dialog. */
    ArrayList<Friend> sendRequest(List<String> userIds, String message, String data) throws SocialError, Failure {
        ServerClient client = facebook();
        if (!accepts(Dialog.REQUEST)) {
            return new ArrayList<>();
        }
        return toFriends(client.post("/social/requests",
                Json.object("to", userIds, "message", message, "data", Objects.requireNonNullElse(data, ""))));
    }

    /** Gives the post's id: empty if the player closes the dialog. An empty {@code userId} is the player's own feed. */
    String publish(String userId, Map<String, String> story) throws SocialError, Failure {
        ServerClient client = facebook();
        if (!accepts(Dialog.FEED)) {
            return "";
        }
        return client.post("/social/feed", Json.object("to", userId, "story", story)).get("id").getAsString();
    }

    boolean like(SNID network, String objectId) throws SocialError, Failure {
        return network == SNID.Facebook
                && facebook().post("/social/likes", Json.object("object", objectId)).get("success").getAsBoolean();
    }

    private static JsonObject logIn(SNID network, List<String> permissions) throws SocialError, Failure {
        if (network == SNID.Anonymous) {
            return ServerClient.asApp().post("/social/login/anonymous", Json.object());
        }
        if (network != SNID.Facebook) {
            throw new SocialError(SocialError.FAILED, network + " is not available on this device");
        }
        String user = Setting.FACEBOOK_USER.get().strip();
        if (user.isEmpty()) {
            throw new SocialError(SocialError.MISSING_DEVICE_SETTING, "No Facebook user is set up on this device");
        }
        if (!accepts(Dialog.LOGIN)) {
            throw new SocialError(SocialError.CANCELLED, "The login was cancelled");
        }
        return ServerClient.asApp().post(
                "/social/login/facebook", Json.object("name", user, "permissions", permissions));
    }

    private ServerClient facebook() throws SocialError {
        return sessions.value(SNID.Facebook, Sessions.ACCESS_TOKEN)
                .map(ServerClient::asFacebookUser)
                .orElseThrow(() -> new SocialError(SocialError.FAILED, "Not logged in to Facebook"));
    }

    private static boolean accepts(Dialog dialog) throws SocialError {
        Dialog.Answer answer = dialog.answer();
        if (answer == Dialog.Answer.FAIL) {
            throw new SocialError(SocialError.FAILED, "The dialog failed");
        }
        return answer == Dialog.Answer.ACCEPT;
    }

    private static ArrayList<Friend> toFriends(JsonObject answer) {
        var friends = new ArrayList<Friend>();
        answer.getAsJsonArray("friends").forEach(member -> friends.add(new Friend(member.getAsJsonObject())));
        return friends;
    }
}
