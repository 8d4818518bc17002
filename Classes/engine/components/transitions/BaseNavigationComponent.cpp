#include "engine/components/transitions/BaseNavigationComponent.h"

namespace engine {

void BaseNavigationComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&BaseNavigationComponent::mTriggers>("Triggers");
}

void BaseNavigationComponent::onRemovedFromScene() {
    mHasLeftScene = true;
    dropRequest();
}

void BaseNavigationComponent::dropRequest() {
    mIsRequestPending = false;
    releaseInput();
}

void BaseNavigationComponent::beginRequest() {
    mIsRequestPending = true;
    mInputLock = std::make_unique<InputLock>();
    trigger(mTriggers);
}

void BaseNavigationComponent::onTriggersFinished(int) {
    runAtNextStep([this] { finishRequest(); }, [this] { dropRequest(); });
}

// "ClearActions" on the owner took away the rest of the triggers: the request ends here, with nothing changed.
void BaseNavigationComponent::onTriggersDropped(int) { dropRequest(); }

void BaseNavigationComponent::finishRequest() {
    if (!std::exchange(mIsRequestPending, false)) return;

    // The change may take the owner out of the scene; input stays off until it is complete all the same.
    const auto inputLock = std::move(mInputLock);
    changeStack();
}

}  // namespace engine
