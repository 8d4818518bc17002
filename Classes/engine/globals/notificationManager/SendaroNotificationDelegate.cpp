#include "engine/globals/notificationManager/SendaroNotificationDelegate.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

void SendaroNotificationDelegate::onInitialize(void*) {
    LOG(Trace) << "Push notifs initialized successfully";
    UIUtilities::runOnUiThread(this, [] { globals().getNotificationManager().onPushInitialized(); });
}

void SendaroNotificationDelegate::onHandlePushNotificationWithEventId(int eventId, const QPX::PushMessage&, void*,
                                                                      void*) {
    LOG(Trace) << "Push notification received with eventId=" << eventId;
}

void SendaroNotificationDelegate::onSendPushNotification(void*) { LOG(Trace) << "Push notification sent successfully"; }

void SendaroNotificationDelegate::onSubscribeToPushNotification(void*) {
    LOG(Trace) << "Subscribed to pushnotifs successfully";
}

void SendaroNotificationDelegate::onError(int code, const std::string& message, void*) {
    // The push service answers on its own threads, where the managers may be gone already.
    const Globals* const registry = Globals::getIfReady();
    const bool isOffline = registry && !registry->getDeviceInfoManager().isOnline();
    LOG_AT(isOffline ? logging::Info : logging::Error)
        << "PushNotification error, id: " << code << "  content: " << message;
}

}  // namespace engine
