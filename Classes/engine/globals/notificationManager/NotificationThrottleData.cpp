/*
 * Ties each throttle setting to the name under which it is serialized.
 */
#include "engine/globals/notificationManager/NotificationThrottleData.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(NotificationThrottleData);

void NotificationThrottleData::registerSerializedMembers() {
    // The strings are the keys of the data, not just labels: rename one without the data and the
    // two no longer match. Members start at 0 in the header, so a setting that is never filled in
    // reads as 0.
    registerMember<&NotificationThrottleData::mDelayThrottleMinutes>("DelayThrottleMinutes");
    registerMember<&NotificationThrottleData::mPeriodLengthHours>("PeriodLengthHours");
    registerMember<&NotificationThrottleData::mThrottleMaxPerPeriod>("ThrottleMaxPerPeriod");
    registerMember<&NotificationThrottleData::mBlackoutStartMinutes>("BlackoutStartMinutes");
    registerMember<&NotificationThrottleData::mBlackoutEndMinutes>("BlackoutEndMinutes");
    registerMember<&NotificationThrottleData::mRetentionAbsoluteHour>("RetentionAbsoluteHour");
    registerMember<&NotificationThrottleData::mRetentionD0RelativeHours>("RetentionD0RelativeHours");
    registerMember<&NotificationThrottleData::mMaxBadgeNumber>("MaxBadgeNumber");
}

}  // namespace engine
