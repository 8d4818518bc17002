package com.mervo.sdk.economy.listener;

/** Hears the end of a request that has no result. */
public interface GenericRequestListener extends FailureListener {
    void onSuccess();
}
