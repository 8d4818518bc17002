#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// A purchase of an item, which it describes as it was sold.
class EconomyPurchase : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;
    EconomyPurchase() = default;

    bool isRestore() const;
    std::string getItemSku() const;
    std::string getItemCode() const;
    std::string getItemName() const;
    std::string getItemDescription() const;
    int getQuantity() const;
    std::string getTransactionIdentifier() const;
    std::string getItemXData() const;
    std::string getItemVariantCode() const;
};

}  // namespace QPX
