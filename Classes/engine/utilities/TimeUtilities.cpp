#include "engine/utilities/TimeUtilities.h"

#include <algorithm>
#include <ctime>

#include "stage/core/Clock.h"

namespace engine {
namespace {

template <typename Unit>
std::int64_t countWhole(stage::clock::Duration time) {
    return std::chrono::duration_cast<Unit>(time).count();
}

std::string twoDigits(std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

}  // namespace

std::int64_t TimeUtilities::getCurrentTime() { return countWhole<std::chrono::seconds>(stage::clock::wallTime()); }

std::int64_t TimeUtilities::getCurrentTimeInMilliseconds() {
    return countWhole<std::chrono::milliseconds>(stage::clock::wallTime());
}

std::int64_t TimeUtilities::getCurrentSteadyTimeInSeconds() {
    return countWhole<std::chrono::seconds>(stage::clock::steadyTime());
}

std::int64_t TimeUtilities::getCurrentSteadyTimeInMilliseconds() {
    return countWhole<std::chrono::milliseconds>(stage::clock::steadyTime());
}

std::int64_t TimeUtilities::getMidnight(std::int64_t time) {
    const std::time_t moment = time;
    std::tm fields{};
    localtime_r(&moment, &fields);
    fields.tm_hour = fields.tm_min = fields.tm_sec = 0;
    return std::mktime(&fields);
}

std::int64_t TimeUtilities::getSecondsSinceMidnight(std::int64_t time) {
    return (time - getMidnight(time)) % SECONDS_PER_DAY;
}

bool TimeUtilities::isBeforeToday(std::int64_t time, std::int64_t seconds) {
    return getSecondsSinceMidnight(time) < seconds;
}

bool TimeUtilities::isAfterToday(std::int64_t time, std::int64_t seconds) {
    return getSecondsSinceMidnight(time) > seconds;
}

bool TimeUtilities::isBetweenToday(std::int64_t time, std::int64_t fromSeconds, std::int64_t toSeconds) {
    return isAfterToday(time, fromSeconds) && isBeforeToday(time, toSeconds);
}

std::string TimeUtilities::convertSecondsToHoursMinutesSeconds(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return twoDigits(seconds / SECONDS_PER_HOUR) + ":" + twoDigits(seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE) +
           ":" + twoDigits(seconds % SECONDS_PER_MINUTE);
}

std::int64_t TimeUtilities::getTimeInGMT(const std::string& text, const std::string& format) {
    std::tm fields{};
    return strptime(text.c_str(), format.c_str(), &fields) ? timegm(&fields) : 0;
}

}  // namespace engine
