/*
 * Passes `showAd` on to the ad manager, while the base class settles when it is called.
 */
#include "engine/components/ads/PrestitialAdComponent.h"

#include "engine/globals/Globals.h"
#include "engine/globals/adManager/AdManager.h"

namespace engine {

REGISTER_SERIALIZED_TYPE(PrestitialAdComponent);

void PrestitialAdComponent::showAd() { globals().getAdManager().showPrestitialAd(); }

}  // namespace engine
