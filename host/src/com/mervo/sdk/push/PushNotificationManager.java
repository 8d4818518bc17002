package com.mervo.sdk.push;

import android.content.Context;
import android.util.Log;
import com.google.gson.Gson;
import com.google.gson.JsonObject;
import com.google.gson.JsonParseException;
import com.mervo.core.util.SocialUtil.SNID;
import com.mervo.host.Host;
import com.mervo.host.ServerClient;
import com.mervo.host.StateFile;
import com.mervo.sdk.kinloop.Kinloop;
import com.mervo.sdk.notifications.NotificationCenter;
import com.mervo.server.Secrets;
import com.mervo.server.http.Json;
import java.io.UncheckedIOException;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;
import java.util.Optional;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * The device's end of the push service. Nothing can be pushed to a desktop, so once a listener is registered it asks
 * the server for messages now and then. No call waits; each listener hears once, on a worker.
 */
public final class PushNotificationManager {
    public static final PushNotificationManager INSTANCE = new PushNotificationManager();

    private static final String TAG = "Push";
    private static final long POLL_SECONDS = 20;
    private static final int TOKEN_LENGTH = 40;
    private static final Gson GSON = new Gson();

    /** What identifies this device to the service, for each sender. */
    private record Registrations(Map<String, String> tokens) {}

    private record Mail(List<PushNotificationMessage> messages) {}

    @FunctionalInterface
    private interface Call {
        Object run() throws ServerClient.Failure;
    }

    /** What lasts for one run of the host. */
    private static final class State {
        final ScheduledExecutorService worker = Host.newWorker(TAG);
        volatile SNID network;
        volatile String deviceId = "";
        volatile String token;
        volatile PushNotificationListener receiver;
        volatile PushSelectedListener selected;
    }

    private volatile State state;

    private PushNotificationManager() {}

    public static void start() {
        INSTANCE.state = new State();
        INSTANCE.state.worker.scheduleWithFixedDelay(INSTANCE::poll, POLL_SECONDS, POLL_SECONDS, TimeUnit.SECONDS);
    }

    /** Asks for messages now, without waiting for the next poll. */
    public static void checkForMessages() {
        INSTANCE.state.worker.execute(INSTANCE::poll);
    }

    /** Later calls speak for the player's session on that network. */
    public void init(Context context, SNID network) {
        init(context, network, "");
    }

    public void init(Context context, SNID network, String deviceId) {
        state.network = network;
        state.deviceId = deviceId;
    }

    /** Answers the device's token, which stays the same across restarts unless {@code reuse} is false. */
    public void registerForPushNotifications(String senderId, boolean reuse, PushResponseListener listener) {
        answer(listener, () -> deviceToken(state.deviceId + "/" + senderId, reuse));
    }

    public void registerToken(String token, boolean enabled, PushResponseListener listener) {
        answer(listener, () -> {
            post("/push/register", Json.object("token", token, "enabled", enabled));
            state.token = enabled ? token : null;
            return true;
        });
    }

    /** Replaces the earlier listener. */
    public void registerNotificationListener(PushNotificationListener listener) {
        state.receiver = listener;
        checkForMessages();
    }

    /** Replaces the earlier listener. */
    public void registerSelectedListener(PushSelectedListener listener) {
        state.selected = listener;
    }

    public void setEventSubscription(int eventId, boolean subscribed, PushResponseListener listener) {
        request("/push/subscribe", Json.object("eventId", eventId, "subscribed", subscribed), listener);
    }

    /** The recipients, separated by commas, are found by id alone: the game names the wrong network for them. */
    public void sendNotification(
            String recipients, SNID network, PushNotificationMessage message, PushResponseListener listener) {
        List<String> ids = Arrays.stream(recipients.split(",")).map(String::strip).toList();
        request("/push/send", Json.object("recipients", ids, "message", message), listener);
    }

    private void request(String path, JsonObject body, PushResponseListener listener) {
        answer(listener, () -> {
            post(path, body);
            return true;
        });
    }

    private void answer(PushResponseListener listener, Call call) {
        state.worker.execute(() -> {
            try {
                listener.onSuccess(call.run());
            } catch (ServerClient.Failure | UncheckedIOException e) {
                listener.onError(e.getMessage());
            }
        });
    }

    /** Without a session the token is empty, and the server refuses it. */
    private JsonObject post(String path, JsonObject body) throws ServerClient.Failure {
        boolean facebook = state.network == SNID.Facebook;
        String token =
                Kinloop.getSessionMap(facebook ? SNID.Facebook : SNID.Anonymous).getOrDefault("access_token", "");
        return (facebook ? ServerClient.asFacebookUser(token) : ServerClient.asAnonymous(token)).post(path, body);
    }

    private static String deviceToken(String key, boolean reuse) {
        Path file = Host.dataFolder().resolve("push.json");
        Map<String, String> tokens =
                StateFile.read(file, Registrations.class).map(Registrations::tokens).orElseGet(HashMap::new);
        if (!reuse || !tokens.containsKey(key)) {
            tokens.put(key, Secrets.lettersAndDigits(TOKEN_LENGTH));
            StateFile.write(file, new Registrations(tokens));
        }
        return tokens.get(key);
    }

    private void poll() {
        if (state.token == null || state.receiver == null || !Host.isOnline()) {
            return;
        }
        try {
            Mail mail = GSON.fromJson(post("/push/poll", Json.object("token", state.token)), Mail.class);
            Optional.ofNullable(mail.messages()).ifPresent(messages -> messages.forEach(this::deliver));
        } catch (ServerClient.Failure | JsonParseException e) {
            Log.d(TAG, "Cannot fetch messages (" + e.getClass().getSimpleName() + ")");
        }
    }

    private void deliver(PushNotificationMessage message) {
        Runnable onSelected = ()
                -> Optional.ofNullable(state.selected)
                           .ifPresent(listener -> listener.onSelected(message.getUserData()));
        NotificationCenter.showPush(Objects.toString(message.getMessage(), ""), message.getMessageType(), onSelected);
        state.receiver.onNotification(message);
    }
}
