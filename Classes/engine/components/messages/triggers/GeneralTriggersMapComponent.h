#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"
#include "engine/serialization/SerializedValues.h"

namespace engine {

/// Plays one of its named lists when it is sent `TriggerMessages("name")`.
class GeneralTriggersMapComponent : public BaseTriggerComponent {
public:
    static constexpr char TRIGGER_MESSAGES_MESSAGE[] = "TriggerMessages";

    bool hasTriggers(const std::string& name) const { return mTriggersMap.contains(name); }

    /// An unknown name is fatal in both.
    const SerializedMessageTriggers& getTriggers(const std::string& name) const;
    void triggerMessages(const std::string& name);

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    std::map<std::string, std::unique_ptr<SerializedMessageTriggers>> mTriggersMap;
};

}  // namespace engine
