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
    // The push service answers on its own threads, where no manager may be touched: whether the device was offline,
    // and so whether this is worth an error, is asked on the game thread.
    UIUtilities::runOnUiThread(this, [code, message] {
        const bool isOffline = !globals().getDeviceInfoManager().isOnline();
        LOG_AT(isOffline ? logging::Info : logging::Error)
            << "PushNotification error, id: " << code << "  content: " << message;
    });
}

}  // namespace engine
