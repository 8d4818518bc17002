#pragma once

#include <map>
#include <string>

#include "qpx/jni/References.h"

namespace QPX {

/// Schedules notifications that the device shows by itself, without a server. Failures are not reported.
class LocalNotification {
public:
    /// Never null, and never destroyed.
    static LocalNotification* sharedInstance();

    /// Shown at "timeInSecs", in seconds since the epoch. It replaces a waiting one with an equal "notifId".
    void queueNotification(const std::map<std::string, std::string>& notification);
    /// Removes one that is still waiting.
    void clearNotification(int id);
    /// Removes all that are being shown.
    void clearAllNotifications();
    /// Removes all that are still waiting.
    void cancelNotifications();

private:
    LocalNotification() = default;
};

/// Turns a notification into the HashMap that Java takes.
class LocalNotificationConverter {
public:
    static const LocalNotificationConverter* sharedInstance();

    LocalRef fromCXXMapToMap(const std::map<std::string, std::string>& map) const;
};

}  // namespace QPX
