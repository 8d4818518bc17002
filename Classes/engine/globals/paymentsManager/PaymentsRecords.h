#pragma once

#include "engine/globals/paymentsManager/PaymentsManager.h"

namespace QPX {
class EconomyItem;
class EconomyRealMoneyPurchase;
}  // namespace QPX

namespace engine {

/// Null for an unknown code, and while the economy service has no catalogue.
std::unique_ptr<QPX::EconomyItem> findCatalogItem(const std::string& itemCode);

/// These copy what a handle on a Java object shows into a plain record that screens can keep.
PaymentsManager::SendaroPaymentsItem readCatalogItem(const QPX::EconomyItem& item);
PaymentsManager::SendaroPaymentsPurchasedItem readPurchase(const QPX::EconomyRealMoneyPurchase& purchase);

}  // namespace engine
