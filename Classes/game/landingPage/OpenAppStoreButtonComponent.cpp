#include "game/landingPage/OpenAppStoreButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/AppUpdateManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(OpenAppStoreButtonComponent);

void OpenAppStoreButtonComponent::onRegisterSerializedMembers() {
    BaseTriggerComponent::onRegisterSerializedMembers();
    registerMember<&OpenAppStoreButtonComponent::mTriggers>("Triggers");
}

void OpenAppStoreButtonComponent::onInitialize() {
    BaseTriggerComponent::onInitialize();
    if (const auto* const touch = getOwner()->getComponent<engine::TouchComponent>()) {
        touch->getTappedSignal().connect<&OpenAppStoreButtonComponent::onTapped>(this);
    } else {
        LOG(Warning) << "No Touch Component Found on object by OpenAppStoreButtonComponent";
    }
}

void OpenAppStoreButtonComponent::onTapped() {
    trigger(mTriggers);
    engine::globals().getAppUpdateManager().openAppStore();
}

}  // namespace game
