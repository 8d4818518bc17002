package com.mervo.sdk.push;

/** Hears the end of a request to the push service. */
public interface PushResponseListener {
    /** A device registration answers its token, every other request a Boolean. */
    void onSuccess(Object result);

    void onError(String message);
}
