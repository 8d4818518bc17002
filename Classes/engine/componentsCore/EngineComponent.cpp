#include "engine/componentsCore/EngineComponent.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(EngineComponent);

EngineComponent::~EngineComponent() {
    ENGINE_ASSERT(!mHasBeenDestroyed, "Attempting to destroy an EngineComponent that's already been destroyed");
    mHasBeenDestroyed = true;
}

void EngineComponent::registerSerializedMembers() {
    registerMember<&EngineComponent::mIsEnabled>("IsEnabled");
    onRegisterSerializedMembers();
}

void EngineComponent::setEnabled(bool enabled) {
    if (enabled == mIsEnabled) return;
    mIsEnabled = enabled;
    if (enabled) {
        onEnabled();
    } else {
        onDisabled();
    }
    mEnabledStatusChangedSignal(enabled);
}

}  // namespace engine
