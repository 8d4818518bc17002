#include "engine/globals/bridge/android/InstallTrackerManager.h"

#include "engine/globals/bridge/android/JavaManager.h"
#include "qpx/economy/EconomyItem.h"
#include "qpx/economy/EconomyRealMoneyPurchase.h"

namespace engine {
namespace {

constexpr JavaManager JAVA("com.mervo.brevark.jni.managers.InstallTrackerManager");

}  // namespace

void InstallTrackerManager::logNewInstall() { JAVA.callStatic("bridgelogNewInstall"); }

void InstallTrackerManager::logLoginToMervoAnonymous() { JAVA.callStatic("bridgelogLoginToMervoAnonymous"); }

void InstallTrackerManager::logLoginToFacebook() { JAVA.callStatic("bridgelogLoginToFacebook"); }

void InstallTrackerManager::logCompletePurchase(const QPX::EconomyItem& item,
                                                const QPX::EconomyRealMoneyPurchase& purchase) {
    const auto price = item.getLocalizedPrice();
    if (!price) return;
    JAVA.callStatic("bridgelogCompletePurchase", item.getName(), price->getPrice(), purchase.getTransactionIdentifier(),
                    price->getCurrencyCode());
}

void InstallTrackerManager::logCompleteTutorial() { JAVA.callStatic("bridgeLogCompleteTutorial"); }

void InstallTrackerManager::logCompleteLevel(int levelNumber) {
    JAVA.callStatic("bridgeLogCompletedLevel", levelNumber);
}

}  // namespace engine
