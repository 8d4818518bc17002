/*
 * Ties the banner to the owner's state: it is asked for when the component is added or the state
 * is entered, and hidden on exit or removal.
 */
#include "engine/components/ads/BannerAdComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/adManager/AdManager.h"
#include "engine/globals/bridge/android/BridgeDeviceInfoManager.h"
#include "engine/scenesCore/SceneState.h"
#include "engine/utilities/UIUtilities.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(BannerAdComponent);

void BannerAdComponent::onAddedToScene() {
    BaseStateAdComponent::onAddedToScene();
    // Asked for here as well as in `onStateEntered`, as a component added to a state that is
    // already on top has missed the enter signal.
    globals().getAdManager().showBannerAd();
    getOwner()->getSceneState()->getOnExitSignal().connect<&BannerAdComponent::onStateExited>(this);
    globals()
        .getDeviceInfoManager()
        .getNetworkConnectionStatusChangedSignal()
        .connect<&BannerAdComponent::onNetworkStatusChanged>(this);
}

void BannerAdComponent::onRemovedFromScene() {
    BaseStateAdComponent::onRemovedFromScene();
    globals().getAdManager().hideBannerAd();
    getOwner()->getSceneState()->getOnExitSignal().disconnect<&BannerAdComponent::onStateExited>(this);
    globals()
        .getDeviceInfoManager()
        .getNetworkConnectionStatusChangedSignal()
        .disconnect<&BannerAdComponent::onNetworkStatusChanged>(this);
}

void BannerAdComponent::onStateEntered() { globals().getAdManager().showBannerAd(); }

void BannerAdComponent::onStateExited() { globals().getAdManager().hideBannerAd(); }

void BannerAdComponent::onNetworkStatusChanged(bool isOnline) {
    // Components under other states hear the change too, and must leave the shared banner to the
    // state on top.
    if (!getOwner()->isInScene() || !UIUtilities::isSceneObjectInCurrentState(getOwner())) return;

    if (!isOnline) {
        globals().getAdManager().hideBannerAd();
        transitionOccurred = true;
    } else if (std::exchange(transitionOccurred, false)) {
        // `std::exchange` clears the shared flag, so of several components in the current state
        // the first to hear of the return shows the banner and the rest do nothing.
        globals().getAdManager().showBannerAd();
    }
}

}  // namespace engine
