#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// Something that the economy counts in the player's inventory.
class EconomyGood : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getName() const;
    std::string getType() const;
    std::string getCode() const;
    std::string getXData() const;
    bool isDurable() const;
};

}  // namespace QPX
