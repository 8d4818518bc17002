#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

/// Plays its list as soon as its owner runs: each time that enters the scene, or only the first time.
class ImmediateTriggerComponent : public BaseTriggerComponent {
public:
    void triggerMessage();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;

private:
    MessageTriggers mTriggers;
    bool mCanTriggerRepeat = true;
};

}  // namespace engine
