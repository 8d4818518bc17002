#pragma once

#include "engine/componentsCore/SceneComponent.h"

namespace engine {
class TouchComponent;
}

namespace game {

/// Switches off the buttons of some groups until its tutorial step's condition is met.
class ConstrainGroupsInteractionComponent : public engine::SceneComponent {
public:
    void setConstrained(bool constrained);

    /// Notes the buttons that are off already, so that they stay off afterwards.
    void initializeDisableSet();

protected:
    void onRegisterSerializedMembers() override;
    void onInitialize() override;
    void onAddedToScene() override;
    void onRemovedFromScene() override { release(); }
    void onEnabled() override { setConstrained(true); }
    void onDisabled() override { release(); }

private:
    void onEndConditionMet() { release(); }
    void release();
    std::vector<engine::TouchComponent*> getTouchComponents() const;

    std::vector<std::string> mGroups;
    std::vector<engine::WeakPtr<engine::TouchComponent>> mAlreadyDisabled;
    bool mIsConstrained = false;
};

}  // namespace game
