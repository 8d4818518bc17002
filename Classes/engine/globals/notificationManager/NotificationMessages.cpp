/*
 * Builds the flat string maps in which a local or a push notification is handed to the platform.
 * Both builders check that the sound exists and point Android at the sound and the large icon
 * through resource URIs made from the package name. The local message carries its display fields
 * at the top level. The push message keeps its two URIs inside the user data, which is written out
 * as one JSON string because the map holds nothing but strings.
 */
#include "engine/globals/notificationManager/NotificationMessages.h"

#include "engine/globals/ExperimentManager.h"
#include "engine/globals/Globals.h"
#include "engine/globals/audioManager/AudioManager.h"
#include "engine/globals/notificationManager/LocalNotificationData.h"
#include "engine/globals/notificationManager/NotificationManager.h"
#include "engine/globals/notificationManager/PushNotificationData.h"
#include "engine/utilities/FileUtilities.h"
#include "engine/utilities/JsonUtilities.h"
#include "engine/utilities/Logger.h"
#include "engine/utilities/TimeUtilities.h"
#include "qpx/push/PushNotification.h"
#include "stage/core/Settings.h"

namespace engine {
namespace {

constexpr char APP_DISPLAY_NAME[] = "Lexiroam";

std::string packageName() { return stage::Settings::get("packageName"); }

std::string resourceUri(const std::string& path) { return "android.resource://" + packageName() + "/" + path; }

std::string largeIconUri() { return resourceUri("drawable/icon"); }

// The URI names a raw resource without its extension, so the name is cut at its first dot:
// "chime.mp3" ends in raw/chime, and "a.b.mp3" in raw/a. A name without a dot is kept whole, since
// substr takes npos as "to the end".
std::string generateSoundUri(const std::string& fileName) {
    return resourceUri("raw/" + fileName.substr(0, fileName.find('.')));
}

std::string requireSoundPath(const std::string& fileName) {
    const std::string path = AudioManager::SFX_DIRECTORY + fileName;
    ENGINE_ASSERT(FileUtilities::doesWritableOrResourcesPathExist(path), fileName + " could not be found");
    return FileUtilities::getWritablePathIfExists(path);
}

}  // namespace

std::map<std::string, std::string> makeLocalMessage(const LocalNotificationData& notification) {
    std::map<std::string, std::string> message{
        {"notifId", std::to_string(NotificationManager::hash(notification.getID()))},
        {"tickerText", notification.getTitleText()},
        {"contentText", notification.getText()},
        {"timeInSecs", std::to_string(notification.getTimeInSeconds())},
        {"hasAction", notification.isAlert() ? "YES" : "NO"},
        {"alertAction", notification.getAction()},
        {"soundName", requireSoundPath(notification.getSFX())},
        {"userData", notification.membersToJson().toStyledString()},
        {"applicationBadgeIconNumber", std::to_string(notification.getBadgeNumber())},
        {"titleText", APP_DISPLAY_NAME},
        {"iconClassName", packageName() + ".R$drawable"},
        {"iconName", "notification_icon"},
        {"soundUri", generateSoundUri(notification.getSFX())},
        {"largeIconUri", largeIconUri()},
    };
    // The key is present only when the experiment is on; it is left out otherwise, not set to
    // "false".
    if (globals().getExperiment().isEnabled(experiments::NOTIF_ANDROID_CLEAR_ON_NEW)) message["clearAll"] = "true";
    return message;
}

std::map<std::string, std::string> makePushMessage(const PushNotificationData& notification) {
    // Called for its check alone. The path is dropped, because the push message carries the bare
    // file name.
    requireSoundPath(notification.getSoundFile());

    Json::Value userData;
    userData["ID"] = notification.getID();
    userData["Family"] = notification.getFamily();
    // The time at which this map is built, so build it when the message is about to be sent.
    userData["QueuedTimestamp"] = TimeUtilities::getCurrentTime();
    userData["soundUri"] = generateSoundUri(notification.getSoundFile());
    userData["largeIconUri"] = largeIconUri();

    using Push = QPX::PushNotification;
    return {
        {Push::kKeyAlertMessage, notification.getAlertMessage()},
        {Push::kKeyEventType, std::to_string(notification.getEventType())},
        {Push::kKeySound, notification.getSoundFile()},
        {Push::kKeyUseSandbox, "false"},
        {Push::kKeyBadgeCount, "1"},
        {Push::kKeyUserData, JsonUtilities::write(userData)},
    };
}

}  // namespace engine
