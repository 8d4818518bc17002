#pragma once

#include <string>

#include "qpx/push/PushNotificationDelegate.h"

namespace QPX {

/// The network that the push service is told about.
enum class SNIDType { Facebook = 1, Mervo = 18, Anonymous = 24 };

/// Registers the device for push messages, subscribes to events and sends messages to other players.
///
/// Answers go to the delegate. One user-data word is kept per kind of call, so overlapping calls of a kind are all
/// answered with the latest one. A call in which Java throws gets no answer.
class PushNotification {
public:
    static constexpr const char* kKeyEventType = "kKeyEventType";
    static constexpr const char* kKeyAlertMessage = "kKeyAlertMessage";
    static constexpr const char* kKeyBadgeCount = "kKeyBadgeCount";
    static constexpr const char* kKeySound = "kKeySound";
    static constexpr const char* kKeyUseSandbox = "kKeyUseSandbox";
    static constexpr const char* kKeyExpiry = "kKeyExpiry";
    static constexpr const char* kKeyUdIdFilter = "kKeyUdIdFilter";
    static constexpr const char* kKeyClientIdFilter = "kKeyClientIdFilter";
    static constexpr const char* kKeyUserData = "kKeyUserData";
    static constexpr const char* kKeyTemplateVariables = "kKeyTemplateVariables";
    static constexpr const char* kKeyiOSBundleIdFilter = "kKeyiOSBundleIdFilter";
    static constexpr const char* kKeyAndroidCollapseKey = "kKeyAndroidCollapseKey";
    static constexpr const char* kKeyAndroidPackageNameFilter = "kKeyAndroidPackageNameFilter";
    static constexpr const char* kKeyAndroidTransport = "kKeyAndroidTransport";

    /// Never null, and never destroyed.
    static PushNotification* sharedInstance();

    /// Borrowed; it replaces the earlier one.
    void setDelegate(PushNotificationDelegate* delegate);
    /// Passed along with every received message.
    void setClassUserData(void* data);

    /// Ends in the delegate's `onInitialize` or `onError`. The app id is not needed on this platform.
    void initialize(const std::string& appId, SNIDType snid, const std::string& deviceId, const std::string& senderId,
                    void* userData);
    void subscribeToPushNotification(bool subscribe, int eventId, void* userData);
    /// The recipients are user ids, separated by commas.
    void sendPushNotification(SNIDType snid, const std::string& recipients, const PushMessage& message, void* userData);
    /// Not supported on this platform: it only logs a warning.
    void handlePushNotificationWithEventId(int eventId, void* userData);

private:
    PushNotification() = default;
};

}  // namespace QPX
