#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/serialization/Serialized.h"

namespace engine {

/// A notification that the device shows by itself at a set time. Times are seconds since the epoch.
class LocalNotificationData : public Serialized {
public:
    LocalNotificationData();

    /// A new record from the config file `name`. A "TimeDelaySeconds" there stands as its time until the caller makes
    /// a date of it.
    static std::unique_ptr<LocalNotificationData> createFromFile(const std::string& name);
    /// Whether `a` is due before `b`.
    static bool compareNotifications(const LocalNotificationData& a, const LocalNotificationData& b) {
        return a.mTime < b.mTime;
    }

    const std::string& getFamily() const { return mFamily; }
    const std::string& getID() const { return mID; }
    int getPriority() const { return mPriority; }
    std::int64_t getTimeInSeconds() const { return mTime; }
    const std::string& getText() const { return mText; }
    const std::string& getTitleText() const { return mTitleText; }
    const std::string& getSFX() const { return mSFX; }
    const std::string& getAction() const { return mAction; }
    bool isThrottleExempt() const { return mIsThrottleExempt; }
    bool isAlert() const { return mIsAlert; }
    int getBadgeNumber() const { return mBadgeNumber; }
    bool isEnabled() const { return mIsEnabled; }

    void setTime(std::int64_t time) { mTime = time; }
    void addDelay(std::int64_t seconds) { mTime += seconds; }
    void setEnabled(bool enabled) { mIsEnabled = enabled; }
    void setBadgeNumber(int number) { mBadgeNumber = number; }
    /// Stamps it with the present time.
    void setQueuedTimestamp();
    /// Replaces every `symbol` in the title and the text.
    void replaceSymbolInStrings(const std::string& symbol, const std::string& replacement);

protected:
    void registerSerializedMembers() override;

private:
    std::string mFamily;
    std::string mID;
    int mPriority = 0;
    std::int64_t mTime;
    std::string mText;
    std::string mTitleText;
    std::string mSFX;
    std::string mAction = "Play";
    bool mIsThrottleExempt = false;
    bool mIsAlert = true;
    int mBadgeNumber = 1;
    bool mIsEnabled = true;
    std::int64_t mQueuedTimestamp = 0;
};

}  // namespace engine
