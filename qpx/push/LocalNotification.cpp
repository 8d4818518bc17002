#include "qpx/push/LocalNotification.h"

#include "qpx/jni/CXXContext.h"
#include "qpx/jni/JavaClass.h"
#include "qpx/jni/JavaValues.h"

namespace QPX {
namespace {

using JavaCenter = JavaClass<"com/mervo/sdk/notifications/NotificationCenter">;

}  // namespace

LocalNotification* LocalNotification::sharedInstance() {
    static LocalNotification shared;  // It has no state, so it stays usable while the process exits.
    return &shared;
}

void LocalNotification::queueNotification(const std::map<std::string, std::string>& notification) {
    JavaCenter::callStatic<"queueNotification", "(Landroid/content/Context;Ljava/util/Map;)V">(
        CXXContext::getAndroidContext(), LocalNotificationConverter::sharedInstance()->fromCXXMapToMap(notification));
}

void LocalNotification::clearNotification(int id) {
    JavaCenter::callStatic<"clearScheduled", "(Landroid/content/Context;I)V">(CXXContext::getAndroidContext(), id);
}

void LocalNotification::clearAllNotifications() {
    JavaCenter::callStatic<"clearAll", "(Landroid/content/Context;)V">(CXXContext::getAndroidContext());
}

void LocalNotification::cancelNotifications() {
    JavaCenter::callStatic<"cancelAllScheduled", "(Landroid/content/Context;)V">(CXXContext::getAndroidContext());
}

const LocalNotificationConverter* LocalNotificationConverter::sharedInstance() {
    static constexpr LocalNotificationConverter kShared;
    return &kShared;
}

LocalRef LocalNotificationConverter::fromCXXMapToMap(const std::map<std::string, std::string>& map) const {
    return toJavaMap(map);
}

}  // namespace QPX
