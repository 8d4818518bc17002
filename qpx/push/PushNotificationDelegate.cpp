#include "qpx/push/PushNotificationDelegate.h"

#include "qpx/push/ProxiedPushNotificationDelegate.h"

namespace QPX {

PushNotificationDelegate::~PushNotificationDelegate() {
    ProxiedPushNotificationDelegate::sharedInstance().forget(this);
}

}  // namespace QPX
