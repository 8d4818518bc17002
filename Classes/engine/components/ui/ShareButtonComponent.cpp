/*
 * Passes a tap on the owner to the share screen service, together with a serialized data path and
 * the symbol replacements held by the component. The tap is connected only between onEnabled and
 * onDisabled.
 */
#include "engine/components/ui/ShareButtonComponent.h"

#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/bridge/android/BridgeShareScreenService.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(ShareButtonComponent);

void ShareButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerMember<&ShareButtonComponent::mShareScreenDataPath>("ShareScreenDataPath");
}

void ShareButtonComponent::onEnabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().connectOnce<&ShareButtonComponent::onTapped>(this);
    }
}

void ShareButtonComponent::onDisabled() {
    if (const auto* const touch = getOwner()->getComponent<TouchComponent>()) {
        touch->getTappedSignal().disconnect<&ShareButtonComponent::onTapped>(this);
    }
}

void ShareButtonComponent::onTapped() {
    // The replacements are read at the moment of the tap, so those set after enabling still count.
    globals().getShareScreenService().openShareScreen(mShareScreenDataPath, mReplacementSymbols);
}

}  // namespace engine
