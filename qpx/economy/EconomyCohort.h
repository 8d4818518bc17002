#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// A group of players that offers can be aimed at.
class EconomyCohort : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getName() const;
    std::string getCode() const;
};

}  // namespace QPX
