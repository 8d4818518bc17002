#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The wall clock (since the Unix epoch), the monotonic clock, and the local time of day.
class TimeUtilities {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int SECONDS_PER_HOUR = 60 * SECONDS_PER_MINUTE;
    static constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

    TimeUtilities() = delete;

    /// In whole seconds.
    static std::int64_t getCurrentTime();
    static std::int64_t getCurrentTimeInMilliseconds();
    static std::int64_t getCurrentSteadyTimeInSeconds();
    static std::int64_t getCurrentSteadyTimeInMilliseconds();

    /// The current time as saved games keep it: whole seconds in 32 bits.
    static std::uint32_t getTimestamp() { return static_cast<std::uint32_t>(getCurrentTime()); }
    /// A timestamp ahead of the clock counts as very long ago, so that it blocks nothing.
    static std::uint32_t getSecondsSince(std::uint32_t timestamp) { return getTimestamp() - timestamp; }

    /// The local midnight that began the day of `time`.
    static std::int64_t getMidnight(std::int64_t time);
    static std::int64_t getSecondsSinceMidnight(std::int64_t time);
    /// These compare the local time of day, strictly, with a number of seconds since midnight.
    static bool isBeforeToday(std::int64_t time, std::int64_t seconds);
    static bool isAfterToday(std::int64_t time, std::int64_t seconds);
    static bool isBetweenToday(std::int64_t time, std::int64_t fromSeconds, std::int64_t toSeconds);

    /// 3725 gives "01:02:05"; less than nothing gives "00:00:00".
    static std::string convertSecondsToHoursMinutesSeconds(std::int64_t seconds);

    /// Reads a UTC time by a `strptime` pattern; 0 when the text does not match it.
    static std::int64_t getTimeInGMT(const std::string& text, const std::string& format);
};

}  // namespace engine
