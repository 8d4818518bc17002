#pragma once

#include <string>

#include "engine/serialization/Serialized.h"

/// The variant of one experiment.
class ExperimentData : public engine::Serialized {
public:
    static constexpr int NO_VARIANT = -1;

    explicit ExperimentData(int variantNumber = 0) : mVariantNumber(variantNumber) {}

    int getVariantNumber() const { return mVariantNumber; }
    void setVariantNumber(int variantNumber) { mVariantNumber = variantNumber; }
    /// "Variant2"; empty when there is no variant.
    std::string getVariantName() const;

protected:
    void registerSerializedMembers() override;

private:
    int mVariantNumber;
};
