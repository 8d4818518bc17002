#include "engine/components/utility/EnabledTriggersComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(EnabledTriggersComponent);

void EnabledTriggersComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&EnabledTriggersComponent::mComponentName>("ComponentName");
    registerReadOnlyMember<&EnabledTriggersComponent::mComponentTarget>("ComponentTarget");
    registerReadOnlyMember<&EnabledTriggersComponent::mEnabledTriggers>("EnabledTriggers");
    registerReadOnlyMember<&EnabledTriggersComponent::mDisabledTriggers>("DisabledTriggers");
}

SceneObject* EnabledTriggersComponent::getComponentTarget() const {
    return mComponentTarget || mComponentTarget.hasExpired() ? mComponentTarget.get() : getOwner();
}

void EnabledTriggersComponent::onAddedToScene() {
    const SceneObject* const target = getComponentTarget();
    mWatched = target ? target->getComponentByName(mComponentName) : nullptr;
    if (!mWatched) return;

    mWatched->getComponentEnabledStatusChangedSignal().connectOnce<&EnabledTriggersComponent::onEnabledStatusChanged>(
        this);
    onEnabledStatusChanged(mWatched->isEnabled());
}

void EnabledTriggersComponent::onRemovedFromScene() {
    if (!mWatched) return;
    mWatched->getComponentEnabledStatusChangedSignal().disconnect<&EnabledTriggersComponent::onEnabledStatusChanged>(
        this);
}

}  // namespace engine
