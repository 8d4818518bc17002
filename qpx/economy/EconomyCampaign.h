#pragma once

#include "qpx/economy/EconomyItem.h"
#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// A promotion, with the items that it offers.
class EconomyCampaign : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getName() const;
    std::string getCode() const;
    std::string getXData() const;
    std::string getDescription() const;
    EconomyRecords<EconomyItem> getItems() const;
};

}  // namespace QPX
