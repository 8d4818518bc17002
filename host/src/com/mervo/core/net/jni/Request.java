package com.mervo.core.net.jni;

import com.mervo.core.net.request.BaseRequest;
import java.util.HashMap;
import java.util.concurrent.atomic.AtomicReference;
import java.util.function.Consumer;

/** A request whose answer goes to native code. */
public final class Request extends BaseRequest {
    private final AtomicReference<Consumer<Answer>> receiver = new AtomicReference<>();

    Request(Type type, String url) {
        super(type, url);
    }

    /** The address of a native function, which its one call frees. */
    public void setCallback(long handle) {
        receiver.set(
                answer -> nativeHttpRequestCompleteCallback(handle, answer.status(), answer.body(), answer.headers()));
    }

    /** The address of a native responder. */
    public void setDelegate(long handle) {
        receiver.set(
                answer -> nativeHttpRequestCompleteDelegate(handle, answer.status(), answer.body(), answer.headers()));
    }

    @Override
    protected void onComplete(Answer answer) {
        Consumer<Answer> once = receiver.getAndSet(null);
        if (once != null) {
            once.accept(answer);
        }
    }

    private static native void nativeHttpRequestCompleteCallback(
            long handle, int status, byte[] body, HashMap<String, String> headers);

    private static native void nativeHttpRequestCompleteDelegate(
            long handle, int status, byte[] body, HashMap<String, String> headers);
}
