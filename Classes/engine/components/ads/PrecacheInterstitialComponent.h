#pragma once

#include "engine/components/ads/BaseStateAdComponent.h"

namespace engine {

/// Loads an interstitial ahead of the screen that will show it.
class PrecacheInterstitialComponent : public BaseStateAdComponent {
protected:
    void onAddedToScene() override;
    void onStateEntered() override;
};

}  // namespace engine
