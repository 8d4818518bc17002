#pragma once

#include "qpx/economy/EconomyPrice.h"
#include "qpx/economy/EconomyPurchase.h"

namespace QPX {

/// An item bought in the store, with the store's receipt.
class EconomyRealMoneyPurchase : public EconomyPurchase {
public:
    using EconomyPurchase::EconomyPurchase;

    std::string getXData() const;
    std::unique_ptr<EconomyPrice> getItemPrice() const;
    std::unique_ptr<EconomyPrice> getItemLocalizedPrice() const;
    std::string getReceiptData() const;
    std::string getReceiptSignature() const;
    std::string getReceiptUser() const;
    std::string getTrackingId() const;
};

}  // namespace QPX
