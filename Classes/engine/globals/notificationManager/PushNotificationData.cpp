/*
 * Loads a push message template from the config and fills in its text, after which the getters
 * hand its fields to whoever builds the message.
 */
#include "engine/globals/notificationManager/PushNotificationData.h"

#include "engine/globals/Config.h"
#include "engine/utilities/StringUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PushNotificationData);

void PushNotificationData::registerSerializedMembers() {
    registerMember<&PushNotificationData::mID>("ID");
    registerMember<&PushNotificationData::mFamily>("Family");
    registerMember<&PushNotificationData::mAlertMessage>("AlertMessage");
    registerMember<&PushNotificationData::mEventType>("EventType");
    registerMember<&PushNotificationData::mSoundFile>("SoundFile");
}

PushNotificationData PushNotificationData::createFromFile(const std::string& name) {
    return config<PushNotificationData>(name);
}

// Changes this object alone, and of its strings only the alert message; a symbol in the ID or
// family stays as it is.
void PushNotificationData::replaceSymbolInStrings(const std::string& symbol, const std::string& replacement) {
    mAlertMessage = StringUtilities::replaceAllSymbols(mAlertMessage, symbol, replacement);
}

}  // namespace engine
