#pragma once

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

/// Plays a list at each turn in the life of the component, of its owner and of its owner's scene state.
class LifeCycleTriggerComponent : public BaseTriggerComponent {
public:
    void onSceneEntered() { trigger(mSceneEnterTriggers); }
    void onSceneExited() { trigger(mSceneExitTriggers); }
    void onScenePushed() { trigger(mScenePushedTriggers); }
    void onScenePopped() { trigger(mScenePoppedTriggers); }

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void onEnabled() override { trigger(mEnabledTriggers); }
    void onDisabled() override { triggerEvenIfDisabled(mDisabledTriggers); }

private:
    MessageTriggers mInitializedTriggers;
    MessageTriggers mAddedToSceneTriggers;
    MessageTriggers mRemovedFromSceneTriggers;
    MessageTriggers mEnabledTriggers;
    MessageTriggers mDisabledTriggers;
    MessageTriggers mSceneEnterTriggers;
    MessageTriggers mSceneExitTriggers;
    MessageTriggers mScenePushedTriggers;
    MessageTriggers mScenePoppedTriggers;
};

}  // namespace engine
