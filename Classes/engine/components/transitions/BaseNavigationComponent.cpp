#include "engine/components/transitions/BaseNavigationComponent.h"

namespace engine {

void BaseNavigationComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&BaseNavigationComponent::mTriggers>("Triggers");
}

void BaseNavigationComponent::onRemovedFromScene() {
    mHasLeftScene = true;
    mIsRequestPending = false;
    releaseInput();
}

void BaseNavigationComponent::beginRequest() {
    mIsRequestPending = true;
    mInputLock = std::make_unique<InputLock>();
    trigger(mTriggers);
}

void BaseNavigationComponent::onTriggersFinished(int) {
    runAtNextStep([this] { finishRequest(); });
}

void BaseNavigationComponent::finishRequest() {
    if (!std::exchange(mIsRequestPending, false)) return;

    // The change may take the owner out of the scene; input stays off until it is complete all the same.
    const auto inputLock = std::move(mInputLock);
    changeStack();
}

}  // namespace engine
