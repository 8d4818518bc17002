#pragma once

#include "engine/utilities/Liveness.h"
#include "qpx/push/PushNotificationDelegate.h"

namespace engine {

/// Hears the push service, on Java threads. Only its readiness matters to the game; the rest is logged.
class SendaroNotificationDelegate final : public QPX::PushNotificationDelegate, public virtual Liveness {
public:
    void onInitialize(void*) override;
    void onHandlePushNotificationWithEventId(int eventId, const QPX::PushMessage&, void*, void*) override;
    void onSendPushNotification(void*) override;
    void onSubscribeToPushNotification(void*) override;
    void onError(int code, const std::string& message, void*) override;
};

}  // namespace engine
