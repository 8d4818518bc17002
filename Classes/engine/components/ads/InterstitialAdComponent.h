#pragma once

#include "engine/components/ads/BaseFullScreenAdComponent.h"

namespace engine {

/// Shows an interstitial when its owner's state appears, to players who are past the first levels.
class InterstitialAdComponent : public BaseFullScreenAdComponent {
protected:
    void onRegisterSerializedMembers() override;
    void showAd() override;

private:
    int mShowWhenLevelReached = 10;
};

}  // namespace engine
