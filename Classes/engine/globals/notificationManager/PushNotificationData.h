#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

namespace engine {

/// A message for other players' devices.
class PushNotificationData : public Serialized {
public:
    /// A copy of the config record `name`, for the caller to fill in.
    static PushNotificationData createFromFile(const std::string& name);

    const std::string& getID() const { return mID; }
    const std::string& getFamily() const { return mFamily; }
    const std::string& getAlertMessage() const { return mAlertMessage; }
    int getEventType() const { return mEventType; }
    const std::string& getSoundFile() const { return mSoundFile; }

    /// Replaces every `symbol` in the alert message.
    void replaceSymbolInStrings(const std::string& symbol, const std::string& replacement);

protected:
    void registerSerializedMembers() override;

private:
    std::string mID;
    std::string mFamily;
    std::string mAlertMessage;
    int mEventType = 0;
    std::string mSoundFile;
};

}  // namespace engine
