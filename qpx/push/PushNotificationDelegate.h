#pragma once

#include <map>
#include <string>

namespace QPX {

/// A push message, by the `kKey` constants of PushNotification.
using PushMessage = std::map<std::string, std::string>;

/// Hears the push service's answers and the messages that reach this device, on a thread of Java's choosing.
class PushNotificationDelegate {
public:
    virtual void onInitialize(void* userData) = 0;
    virtual void onHandlePushNotificationWithEventId(int eventId, const PushMessage& message, void* userData,
                                                     void* classUserData) = 0;
    virtual void onSendPushNotification(void* userData) = 0;
    virtual void onSubscribeToPushNotification(void* userData) = 0;
    virtual void onError(int code, const std::string& message, void* userData) = 0;

protected:
    /// Stops being the push delegate, so that a late answer finds nobody instead of a dead object.
    virtual ~PushNotificationDelegate();
};

}  // namespace QPX
