#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

/// Plays its one list when it is sent `TriggerMessages()`.
class GeneralTriggerComponent : public BaseTriggerComponent {
public:
    static constexpr char TRIGGER_MESSAGES_MESSAGE[] = "TriggerMessages";

    void triggerMessages() { trigger(mGeneralTriggers); }
    void triggerMessages(const MessageTriggers& triggers) { trigger(triggers); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    MessageTriggers mGeneralTriggers;
};

}  // namespace engine
