/*
 * Stores one variant number and derives its name.
 */
#include "engine/globals/ExperimentData.h"

REGISTER_SERIALIZED_TYPE(ExperimentData);

void ExperimentData::registerSerializedMembers() { registerMember<&ExperimentData::mVariantNumber>("VariantNumber"); }

// Zero is a variant too: 0 gives "Variant0".
std::string ExperimentData::getVariantName() const {
    return mVariantNumber < 0 ? "" : "Variant" + std::to_string(mVariantNumber);
}
