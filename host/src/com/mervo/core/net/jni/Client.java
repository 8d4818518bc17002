package com.mervo.core.net.jni;

import android.content.Context;
import com.mervo.core.net.request.BaseRequest;
import com.mervo.core.net.request.Headers;
import com.mervo.core.net.request.RequestQueue;

/** The Java half of a native HTTP client. Several callers share one, so each request takes a copy of its state. */
public final class Client extends Headers {
    private String baseUrl;

    public Client(Context context, String baseUrl) {
        this.baseUrl = baseUrl;
    }

    public synchronized void setBaseUrl(String baseUrl) {
        this.baseUrl = baseUrl;
    }

    public synchronized String getBaseUrl() {
        return baseUrl;
    }

    public synchronized Request generateRequest(BaseRequest.Type type, String path) {
        var request = new Request(type, baseUrl + path);
        getHeaders().forEach(request::addHeader);
        return request;
    }

    public void addRequestToQueue(BaseRequest request) {
        RequestQueue.add(request);
    }

    /** The native half has gone, so its credentials can go too. Its requests are still answered. */
    public void deleteObserver() {
        removeHeaders();
    }
}
