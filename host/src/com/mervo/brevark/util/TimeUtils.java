package com.mervo.brevark.util;

import java.time.DateTimeException;
import java.time.OffsetDateTime;
import java.time.format.DateTimeFormatter;
import java.util.Locale;

/** Date parsing for the native side. */
public final class TimeUtils {
    private TimeUtils() {}

    /**
     * Reads a time that names its offset from UTC, such as {@code 2020-01-02T03:04:05+00:00}.
     *
     * @return milliseconds since the epoch, or 0 when the text does not fit the format
     */
    public static long parseTime(String format, String text) {
        try {
            return OffsetDateTime.parse(text, DateTimeFormatter.ofPattern(format, Locale.ROOT))
                    .toInstant()
                    .toEpochMilli();
        } catch (DateTimeException unreadable) {
            return 0;
        }
    }
}
