#pragma once

#include <string>

#include "engine/components/messages/triggers/BaseTriggerComponent.h"

namespace engine {

/// Plays one list when another component is enabled and one when it is disabled, beginning on entering the scene.
class EnabledTriggersComponent : public BaseTriggerComponent {
public:
    /// The object of the watched component: the owner, unless another is named. Null once that has gone.
    SceneObject* getComponentTarget() const;

protected:
    void onRegisterSerializedMembers() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override;

private:
    void onEnabledStatusChanged(bool enabled) { trigger(enabled ? mEnabledTriggers : mDisabledTriggers); }

    std::string mComponentName;
    WeakPtr<SceneObject> mComponentTarget;
    MessageTriggers mEnabledTriggers;
    MessageTriggers mDisabledTriggers;
    WeakPtr<EngineComponent> mWatched;
};

}  // namespace engine
