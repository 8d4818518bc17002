/*
 * Asks the ad manager to load an interstitial when the component is added, and again each time the
 * owner's state is entered.
 */
#include "engine/components/ads/PrecacheInterstitialComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/adManager/AdManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PrecacheInterstitialComponent);

void PrecacheInterstitialComponent::onAddedToScene() {
    BaseStateAdComponent::onAddedToScene();
    onStateEntered();
}

void PrecacheInterstitialComponent::onStateEntered() { globals().getAdManager().precacheInterstitialAd(); }

}  // namespace engine
