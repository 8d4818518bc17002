package com.mervo.testing;

import android.app.Notification;
import com.mervo.core.net.request.BaseRequest;
import com.mervo.core.net.request.RequestQueue;
import com.mervo.host.Host;
import com.mervo.sdk.cxx.CXXUtil;
import java.io.IOException;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.function.BooleanSupplier;

/** Something for the SDK's JNI layer to call, and a look at what the SDK left behind in Java. */
final class SdkProbe {
    static float half = 0.5f;

    long big = 1L << 40;
    String word = "tile";

    static int fail(String message) {
        throw new IllegalStateException(message);
    }

    static int failUnreadably() {
        throw new IllegalStateException() {
            @Override
            public String getMessage() {
                throw new UnsupportedOperationException();
            }
        };
    }

    static String join(boolean flag, int number, long wide, double real, String text) {
        return flag + " " + number + " " + wide + " " + real + " " + text;
    }

    /** Uses a listener as any object, and then as a listener. */
    static boolean exercise(BooleanSupplier listener) {
        boolean sane = listener.equals(listener) && !listener.equals("")
                && listener.hashCode() == System.identityHashCode(listener) && !listener.toString().isEmpty();
        return sane && !listener.getAsBoolean();
    }

    static List<Object> statusBarEntry(int id) {
        Notification entry = CXXUtil.postedNotification(id);
        return List.of(entry.flags(), entry.defaults(), entry.sound(), entry.message(),
                entry.contentIntent().intent().activity().getName());
    }

    static void stopServer() throws IOException {
        Host.localServer().orElseThrow().close();
    }

    /** Makes requests one after another without leaving Java, and counts those that succeed. */
    static int getRepeatedly(String url, int times) {
        int succeeded = 0;
        for (int i = 0; i < times; i++) {
            var status = new CompletableFuture<Integer>();
            var request = new BaseRequest(BaseRequest.Type.GET, url) {
                @Override
                protected void onComplete(Answer answer) {
                    status.complete(answer.status());
                }
            };
            request.addHeader("Content-type", "application/json");
            RequestQueue.add(request);
            succeeded += status.join() == 200 ? 1 : 0;
        }
        return succeeded;
    }
}
