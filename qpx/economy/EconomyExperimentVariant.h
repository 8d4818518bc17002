#pragma once

#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// One arm of a pricing experiment.
class EconomyExperimentVariant : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getName() const;
    int getNumber() const;
    std::string getXData() const;
};

}  // namespace QPX
