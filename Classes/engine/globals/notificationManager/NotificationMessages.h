#pragma once

#include <map>
#include <string>

namespace engine {

class LocalNotificationData;
class PushNotificationData;

/// The two kinds of notification as the platform takes them. A missing sound file is fatal to both.
std::map<std::string, std::string> makeLocalMessage(const LocalNotificationData& notification);
std::map<std::string, std::string> makePushMessage(const PushNotificationData& notification);

}  // namespace engine
