package com.mervo.sdk.economy.listener;

import com.mervo.sdk.economy.Economy.ErrorCode;

/** The failing half that every request's listener shares. */
public interface FailureListener {
    void onError(ErrorCode code, String message);
}
