#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace game {

/// Lets content give a button of the gate's dialog a look for each of its three states.
class ZoneGateDialogButtonComponent : public engine::BaseTriggerComponent {
public:
    static constexpr char MESSAGE_ENABLE[] = "ZoneGateEnable";
    static constexpr char MESSAGE_UNLOCK_ENABLE[] = "ZoneGateUnlockEnable";
    static constexpr char MESSAGE_DISABLE[] = "ZoneGateDisable";

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;

private:
    void onButtonEnabled() { trigger(mEnabledTriggers); }
    void onUnlockEnabled() { trigger(mUnlockEnabledTriggers); }
    void onButtonDisabled() { trigger(mDisabledTriggers); }

    engine::MessageTriggers mEnabledTriggers;
    engine::MessageTriggers mUnlockEnabledTriggers;
    engine::MessageTriggers mDisabledTriggers;
};

}  // namespace game
