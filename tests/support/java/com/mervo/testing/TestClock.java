package com.mervo.testing;

import java.time.Clock;
import java.time.Instant;
import java.time.ZoneId;
import java.time.ZoneOffset;

/** Follows the native wall clock, so that a test moves all time in one place. */
final class TestClock extends Clock {
    volatile long offsetSeconds;

    @Override
    public Instant instant() {
        return Instant.ofEpochMilli(wallMillis()).plusSeconds(offsetSeconds);
    }

    @Override
    public ZoneId getZone() {
        return ZoneOffset.UTC;
    }

    @Override
    public Clock withZone(ZoneId zone) {
        return Clock.fixed(instant(), zone);
    }

    private static native long wallMillis();
}
