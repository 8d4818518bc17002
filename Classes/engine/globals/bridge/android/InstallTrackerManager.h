#pragma once

#include "engine/globals/BaseGlobal.h"

namespace QPX {
class EconomyItem;
class EconomyRealMoneyPurchase;
}  // namespace QPX

namespace engine {

/// Tells the install-attribution tracker how far a new player has come.
class InstallTrackerManager : public BaseGlobal {
public:
    void logNewInstall();
    void logLoginToMervoAnonymous();
    void logLoginToFacebook();
    /// Reports nothing for an item without a localized price.
    void logCompletePurchase(const QPX::EconomyItem& item, const QPX::EconomyRealMoneyPurchase& purchase);
    void logCompleteTutorial();
    void logCompleteLevel(int levelNumber);

    // This platform's tracker has no use for these.
    void trackInstallForXPromo() {}
    void logStartup() {}
    void logSession() {}
    void logOpenURL(const char* /*url*/, const char* /*sourceApplication*/) {}
};

}  // namespace engine
