#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// One change to an account: some of a currency or of a good, given or taken.
class EconomyAccountAdjustmentRecord : public EconomyRecord {
public:
    enum class Type { GRANT_GOOD, REMOVE_GOOD, GRANT_CURRENCY, REDUCE_CURRENCY };

    using EconomyRecord::EconomyRecord;

    Type getType() const;
    std::string getCode() const;
    long long getAmount() const;
    long long getDuration() const;
    long long getAmountPlusOrMinus() const;
    bool isGrant() const;
    bool isCurrencyAdjustment() const;
    bool isGoodAdjustment() const;
};

}  // namespace QPX
