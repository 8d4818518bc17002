#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// An amount of real money or of a virtual currency.
class EconomyPrice : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;
    EconomyPrice(double amount, const std::string& currencyCode, bool isRealMoney);
    EconomyPrice(double amount, const std::string& currencyCode, bool isRealMoney, const std::string& displayPrice);

    bool isRealMoney() const;
    std::string getCurrencyCode() const;
    double getPrice() const;
    std::string getDisplayPrice() const;
    void setDisplayPrice(const std::string& displayPrice);
};

}  // namespace QPX
