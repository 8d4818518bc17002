/*
 * Follows the device's connection and swaps what a tap on the owner does. Going offline disables
 * the named component and connects onTapped, which pushes a dialog; coming back online reverses
 * both. The last known status is kept in mIsOnline, which filters repeated reports and is checked
 * again at the tap.
 */
#include "engine/components/ui/NetworkButtonComponent.h"

#include "engine/components/rendering/AppearanceMessages.h"
#include "engine/components/touch/TouchComponent.h"
#include "engine/globals/Globals.h"
#include "engine/globals/SceneFactory.h"
#include "engine/globals/StateManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/scenesCore/SceneState.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(NetworkButtonComponent);

void NetworkButtonComponent::onRegisterSerializedMembers() {
    SceneComponent::onRegisterSerializedMembers();
    registerReadOnlyMember<&NetworkButtonComponent::mOfflineDialogFileName>("OfflineDialogFileName");
    registerReadOnlyMember<&NetworkButtonComponent::mComponentToDisable>("ComponentToDisable");
    registerReadOnlyMember<&NetworkButtonComponent::mOfflineDialogText>("OfflineDialogText");
}

void NetworkButtonComponent::onInitialize() {
    const BridgeDeviceInfoManager& device = globals().getDeviceInfoManager();
    device.getNetworkConnectionStatusChangedSignal().connect<&NetworkButtonComponent::setEnabledStateForNetworkStatus>(
        this);
    // The signal reports only changes, so the present status is applied by hand. As mIsOnline
    // starts true, an online device changes nothing here, while an offline one goes through the
    // whole switch.
    setEnabledStateForNetworkStatus(device.isOnline());
}

void NetworkButtonComponent::setEnabledStateForNetworkStatus(bool online) {
    // The exchange stands first so that the status is recorded even when the component is
    // disabled. From true, a report of false goes on; a second false stops here.
    if (std::exchange(mIsOnline, online) == online || !isEnabled()) return;

    getOwner()->setComponentEnabled(mComponentToDisable, online);
    const auto* const touch = getOwner()->getComponent<TouchComponent>();
    if (!touch) return;
    if (online) {
        touch->getTappedSignal().disconnect<&NetworkButtonComponent::onTapped>(this);
    } else {
        touch->getTappedSignal().connectOnce<&NetworkButtonComponent::onTapped>(this);
    }
}

void NetworkButtonComponent::onTapped() {
    // The connection can outlast the offline period when the change came while this component was
    // disabled, so the status is asked again.
    if (mIsOnline || !isEnabled()) return;

    const auto dialog = globals().getSceneFactory().createSceneState(
        mOfflineDialogFileName.empty() ? NO_INTERNET_DIALOG : mOfflineDialogFileName);
    globals().getStateManager().pushState(dialog);
    // An empty text leaves the dialog with the wording of its own scene.
    if (!mOfflineDialogText.empty())
        dialog->getRoot()->sendMessage(appearanceMessages::SET_STRING, mOfflineDialogText, true);
}

}  // namespace engine
