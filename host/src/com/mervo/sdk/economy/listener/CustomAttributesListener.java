package com.mervo.sdk.economy.listener;

import java.util.Map;

/** Receives custom attributes by group, then by name. */
public interface CustomAttributesListener extends FailureListener {
    void onSuccess(Map<String, Map<String, String>> attributes);
}
