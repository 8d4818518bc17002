#pragma once

#include "qpx/economy/EconomyPrice.h"
#include "qpx/economy/EconomyPurchase.h"

namespace QPX {

/// An item bought with a virtual currency.
class EconomyVirtualPurchase : public EconomyPurchase {
public:
    using EconomyPurchase::EconomyPurchase;

    std::unique_ptr<EconomyPrice> getItemPrice() const;
};

}  // namespace QPX
