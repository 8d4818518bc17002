#pragma once

#include "engine/serialization/Serialized.h"

namespace engine {

/// How often, and at which hours, local notifications may disturb the player.
class NotificationThrottleData : public Serialized {
public:
    /// The least time between two notifications.
    int getDelayThrottleMinutes() const { return mDelayThrottleMinutes; }
    int getPeriodLengthHours() const { return mPeriodLengthHours; }
    int getThrottleMaxPerPeriod() const { return mThrottleMaxPerPeriod; }
    /// The quiet period runs from its start in the evening to its end in the morning, in minutes after midnight.
    int getBlackoutStartMinutes() const { return mBlackoutStartMinutes; }
    int getBlackoutEndMinutes() const { return mBlackoutEndMinutes; }
    int getRetentionAbsoluteHour() const { return mRetentionAbsoluteHour; }
    int getRetentionD0RelativeHours() const { return mRetentionD0RelativeHours; }
    int getMaxBadgeNumber() const { return mMaxBadgeNumber; }

protected:
    void registerSerializedMembers() override;

private:
    int mDelayThrottleMinutes = 0;
    int mPeriodLengthHours = 0;
    int mThrottleMaxPerPeriod = 0;
    int mBlackoutStartMinutes = 0;
    int mBlackoutEndMinutes = 0;
    int mRetentionAbsoluteHour = 0;
    int mRetentionD0RelativeHours = 0;
    int mMaxBadgeNumber = 0;
};

}  // namespace engine
