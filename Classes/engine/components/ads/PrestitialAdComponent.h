#pragma once

#include "engine/components/ads/BaseFullScreenAdComponent.h"

namespace engine {

/// Shows a prestitial when its owner's state appears.
class PrestitialAdComponent : public BaseFullScreenAdComponent {
protected:
    void showAd() override;
};

}  // namespace engine
