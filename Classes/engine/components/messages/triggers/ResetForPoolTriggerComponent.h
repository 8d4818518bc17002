#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

/// Plays its list as its owner goes into a pool, to undo whatever the last use did.
class ResetForPoolTriggerComponent : public BaseTriggerComponent {
public:
    void onTrigger() { trigger(mResetForPoolTriggers); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    MessageTriggers mResetForPoolTriggers;
};

}  // namespace engine
