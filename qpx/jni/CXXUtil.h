#pragma once

#include <map>
#include <string>

#include "qpx/jni/References.h"

namespace QPX {

/// Services of the Java SDK that belong to none of its modules.
class CXXUtil {
public:
    /// Shows a notification now; tapping it sends `contentIntent`, a PendingIntent.
    static void postNotificationToStatusBar(int id, int flags, int defaults, int icon, int iconLevel, int number,
                                            int ledColor, int ledOnMs, int ledOffMs, const std::string& sound,
                                            const std::string& message, JavaObject contentIntent);

    /// Shows the "kKeyAlertMessage" and "kKeySound" of `content`; tapping it opens the activity.
    static void postNotificationToStatusBar(const std::string& activityClassName,
                                            const std::map<std::string, std::string>& content);
};

}  // namespace QPX
