/*
 * Holds the record of one local notification, which is filled from a config file or by setters and
 * later read by NotificationManager. Its time field serves twice: as a delay when it comes from a
 * file, and as a date once it is queued.
 */
#include "engine/globals/notificationManager/LocalNotificationData.h"

#include "engine/globals/CacheManager/Caches/ConfigCache.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SerializedFactory.h"
#include "engine/utilities/StringUtilities.h"
#include "engine/utilities/TimeUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(LocalNotificationData);

// Starting from the present lets addDelay work on a record made in code: created at 1000,
// addDelay(60) makes it due at 1060.
LocalNotificationData::LocalNotificationData() : mTime(TimeUtilities::getCurrentTime()) {}

// The badge number is left out, since NotificationManager numbers the queue afresh whenever it
// schedules.
void LocalNotificationData::registerSerializedMembers() {
    registerMember<&LocalNotificationData::mFamily>("Family");
    registerMember<&LocalNotificationData::mID>("ID");
    registerMember<&LocalNotificationData::mPriority>("Priority");
    // A file value of 3600 reads as one hour after the epoch. Queued like that it would be dropped
    // as past, so the caller first adds the present time, for instance with addDelay.
    registerMember<&LocalNotificationData::mTime>("TimeDelaySeconds");
    registerMember<&LocalNotificationData::mText>("Text");
    registerMember<&LocalNotificationData::mTitleText>("TitleText");
    registerMember<&LocalNotificationData::mSFX>("SFX");
    registerMember<&LocalNotificationData::mAction>("Action");
    registerMember<&LocalNotificationData::mIsThrottleExempt>("ThrottleExempt");
    registerMember<&LocalNotificationData::mIsAlert>("Alert");
    registerMember<&LocalNotificationData::mIsEnabled>("Enabled");
    registerMember<&LocalNotificationData::mQueuedTimestamp>("QueuedTimestamp");
}

std::unique_ptr<LocalNotificationData> LocalNotificationData::createFromFile(const std::string& name) {
    return globals().getSerializedFactory().createSerializedObject<LocalNotificationData>(
        ConfigCache::CONFIG_DATA_PATH + name);
}

void LocalNotificationData::setQueuedTimestamp() { mQueuedTimestamp = TimeUtilities::getCurrentTime(); }

void LocalNotificationData::replaceSymbolInStrings(const std::string& symbol, const std::string& replacement) {
    mTitleText = StringUtilities::replaceAllSymbols(mTitleText, symbol, replacement);
    mText = StringUtilities::replaceAllSymbols(mText, symbol, replacement);
}

}  // namespace engine
