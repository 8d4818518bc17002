package com.mervo.sdk.economy;

import com.mervo.sdk.economy.Economy.ErrorCode;

/** A failure that is meant for a listener. The message is safe to log. */
final class EconomyException extends Exception {
    final ErrorCode code;

    EconomyException(ErrorCode code, String message) {
        super(message);
        this.code = code;
    }
}
