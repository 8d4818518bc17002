package com.mervo.sdk.kinloop;

/** Why a social call did not succeed. The message is safe to log. */
final class SocialError extends Exception {
    static final int FAILED = 1;
    /** The game shows this one as a hint to look at the device's settings. */
    static final int MISSING_DEVICE_SETTING = 2;
    static final int CANCELLED = 3;

    final int code;

    SocialError(int code, String message) {
        super(message);
        this.code = code;
    }
}
