/*
 * Answers a tap by firing the triggers registered under "Triggers" and then asking the update
 * manager to open the store.
 */
#include "game/landingPage/OpenAppStoreButtonComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/AppUpdateManager.h"

namespace game {

REGISTER_SERIALIZED_TYPE(OpenAppStoreButtonComponent);

void OpenAppStoreButtonComponent::onRegisterSerializedMembers() {
    TapButton::onRegisterSerializedMembers();
    registerMember<&OpenAppStoreButtonComponent::mTriggers>("Triggers");
}

void OpenAppStoreButtonComponent::onTouchComponentMissing() const {
    // An owner without a touch component is merely logged here; this handler does not stop the
    // scene.
    LOG(Warning) << "No Touch Component Found on object by OpenAppStoreButtonComponent";
}

void OpenAppStoreButtonComponent::onTapped() {
    trigger(mTriggers);
    engine::globals().getAppUpdateManager().openAppStore();
}

}  // namespace game
