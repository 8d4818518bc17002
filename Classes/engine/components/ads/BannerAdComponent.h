#pragma once

#include "engine/components/ads/BaseStateAdComponent.h"

namespace engine {

/// Shows the banner while its owner's state is on top and the connection holds.
class BannerAdComponent : public BaseStateAdComponent {
protected:
    void onAddedToScene() override;
    void onRemovedFromScene() override;
    void onStateEntered() override;

private:
    void onStateExited();
    void onNetworkStatusChanged(bool isOnline);

    /// The banner is hidden because the connection dropped. There is one banner, so all components share this.
    static inline bool transitionOccurred = false;
};

}  // namespace engine
