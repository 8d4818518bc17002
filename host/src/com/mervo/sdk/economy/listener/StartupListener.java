package com.mervo.sdk.economy.listener;

/** Hears that an account is ready, after a start, a merge or a discard. */
public interface StartupListener extends FailureListener {
    void onSuccess();
}
