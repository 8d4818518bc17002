#pragma once

#include "qpx/economy/EconomyExperimentVariant.h"
#include "qpx/economy/EconomyRecord.h"

namespace QPX {

/// A pricing experiment, and the variant that this player is in.
class EconomyExperiment : public EconomyRecord {
public:
    using EconomyRecord::EconomyRecord;

    std::string getName() const;
    std::string getXData() const;
    int getVariantsCount() const;
    int getActiveVariantNumber() const;
    std::unique_ptr<EconomyExperimentVariant> getActiveVariant() const;
    EconomyRecords<EconomyExperimentVariant> getVariants() const;
};

}  // namespace QPX
